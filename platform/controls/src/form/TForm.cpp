#include "plat/controls/TForm.h"

#include <algorithm>
#include <cmath>

#include "form/KeyMap.h"
#include "gestures/GestureEngine.h"
#include "menu/MenuBar.h"
#include "plat/controls/TDropDown.h"
#include "plat/controls/TEdit.h"
#include "plat/controls/TMenuItem.h"
#include "plat/core/FormDefinition.h"
#include "plat/graphics/Brush.h"
#include "plat/host/DisplayScale.h"
#include "plat/styles/TStyleBook.h"

namespace plat {

namespace {
host::Host* gHost = nullptr;
std::vector<host::IconImage>& windowIcons() {
    static std::vector<host::IconImage> icons;
    return icons;
}

bool isInside(const TElement* e, const TControl& ancestor) {
    for (; e; e = e->Parent())
        if (e == &ancestor) return true;
    return false;
}

void forEachControl(TControl& root, const std::function<void(TControl&)>& f) {
    f(root);
    for (TElement* e : root.Children())
        if (auto* c = dynamic_cast<TControl*>(e)) forEachControl(*c, f);
}

TMouseButton toButton(host::MouseButton b) {
    switch (b) {
        case host::MouseButton::Right: return TMouseButton::mbRight;
        case host::MouseButton::Middle: return TMouseButton::mbMiddle;
        default: return TMouseButton::mbLeft;
    }
}
}  // namespace

const ClassInfo& TFormFactor::StaticClass() {
    static const ClassInfo info = ClassBuilder<TFormFactor>("TFormFactor", nullptr)
                                      .property<&TFormFactor::Width, &TFormFactor::SetWidth>("Width")
                                      .property<&TFormFactor::Height, &TFormFactor::SetHeight>("Height")
                                      .property<&TFormFactor::Devices, &TFormFactor::SetDevices>("Devices")
                                      .build();
    return info;
}

const ClassInfo& TForm::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TForm>("TForm", &TStyledControl::StaticClass())
            .property<&TForm::Caption, &TForm::SetCaption>("Caption")
            .property<&TForm::ClientWidth, &TForm::SetClientWidth>("ClientWidth")
            .property<&TForm::ClientHeight, &TForm::SetClientHeight>("ClientHeight")
            .property<&TForm::Left, &TForm::SetLeft>("Left")
            .property<&TForm::Top, &TForm::SetTop>("Top")
            .object<&TForm::FormFactor>("FormFactor")
            .reference<TStyleBook, &TForm::StyleBook, &TForm::SetStyleBook>("StyleBook")
            .build();
    return info;
}

void TForm::LoadDefinition(std::string_view resource) { definitionReport_ = LoadFormDefinition(*this, resource); }

void TForm::SetHost(host::Host* host) { gHost = host; }
host::Host* TForm::Host() { return gHost; }
void TForm::SetWindowIcons(std::vector<host::IconImage> icons) { windowIcons() = std::move(icons); }

TForm::TForm(TComponent* owner)
    : TStyledControl(owner), formFactor_(std::make_unique<TFormFactor>()),
      gestures_(std::make_unique<GestureEngine>(*this)) {
    SetSize(640, 480);
}

TForm::~TForm() {
    if (dropDown_) dropDown_->CloseDropDown(false);
    deleteRetired();
    // Owned components go while the window is still whole.
    DestroyComponents();
    gestures_.reset();
    menuBar_.reset();
    if (gHost && window_ != host::kNoWindow) gHost->destroyWindow(window_);
}

void TForm::SetCaption(const std::string& c) {
    if (c == caption_) return;
    caption_ = c;
    if (gHost && window_ != host::kNoWindow) gHost->setTitle(window_, caption_);
}

void TForm::SetClientWidth(std::int64_t w) { SetWidth(static_cast<float>(std::max<std::int64_t>(0, w))); }
void TForm::SetClientHeight(std::int64_t h) { SetHeight(static_cast<float>(std::max<std::int64_t>(0, h))); }

std::optional<gfx::RectF> TForm::MenuItemBounds(const TMenuItem& item) const {
    return menuBar_ ? menuBar_->itemBounds(item) : std::nullopt;
}

void TForm::MenuChanged() {
    if (menuBar_) InvalidateRect(menuBar_->damage());
}

bool TForm::IsMenuOpen(const TMenuItem& item) const { return menuBar_ && menuBar_->isOpen(item); }

int TForm::MenuBarHeight() const { return menuBar_ ? MenuBar::kHeight : 0; }

void TForm::AddElement(TElement* child) {
    TStyledControl::AddElement(child);
    if (auto* menu = dynamic_cast<TMainMenu*>(child); menu && !mainMenu_) mainMenu_ = menu;
}

void TForm::RemoveElement(TElement* child) {
    // What the window follows must not outlive it.
    if (child == mainMenu_) {
        menuBar_.reset();
        mainMenu_ = nullptr;
        // The controls' area grows into where the bar was.
        if (canvas_) {
            const int w = canvas_->width(), h = canvas_->height();
            canvas_.reset();
            resizeClient(w, h);
        }
    }
    if (child == styleBook_) SetStyleBook(nullptr);
    TStyledControl::RemoveElement(child);
}

void TForm::Loaded() {
    TStyledControl::Loaded();
    // The window is opened with the stored client size; the menu bar then takes its
    // height from the top, so the controls' area is shorter by that much.
    const int hostWidth = static_cast<int>(std::lround(Width()));
    const int hostHeight = static_cast<int>(std::lround(Height()));
    if (mainMenu_) menuBar_ = std::make_unique<MenuBar>(*mainMenu_);
    if (gHost && window_ == host::kNoWindow) {
        host::WindowOptions options;
        options.title = caption_;
        options.clientWidth = hostWidth;
        options.clientHeight = hostHeight;
        options.icons = windowIcons();
        window_ = gHost->createWindow(options);
    }
    resizeClient(hostWidth, hostHeight);
}

void TForm::resizeClient(int hostWidth, int hostHeight) {
    // A window larger than a frame can be keeps its size; only its top-left part is drawn.
    // The whole frame is drawn at the display's scale; everything above it stays logical.
    const double scale = gHost ? gHost->displayScale() : 1;
    const int frameWidth = gfx::Canvas::frameSide(hostWidth, scale), frameHeight = gfx::Canvas::frameSide(hostHeight, scale);
    const int bar = MenuBarHeight();
    if (canvas_ && canvas_->width() == frameWidth && canvas_->height() == frameHeight &&
        Width() == static_cast<float>(hostWidth) && Height() == static_cast<float>(std::max(0, hostHeight - bar)))
        return;
    if (menuBar_) menuBar_->setWidth(hostWidth);
    Position()->SetPoint({0, static_cast<float>(bar)});
    SetSize(static_cast<float>(hostWidth), static_cast<float>(std::max(0, hostHeight - bar)));
    if (!canvas_) canvas_ = std::make_unique<gfx::Canvas>(frameWidth, frameHeight, scale);
    else canvas_->resize(frameWidth, frameHeight);
    dirty_ = {0, 0, static_cast<float>(hostWidth), static_cast<float>(hostHeight)};
}

void TForm::SetStyleBook(TStyleBook* book) {
    if (book == styleBook_) return;
    styleBook_ = book;
    // While the window is built nothing is drawn yet; while it goes, nothing is drawn again,
    // and the looks a restyle would copy may already be gone.
    if (IsLoading() || IsDestroying()) return;
    // The background changes at once; every other control looks again when next painted.
    forEachControl(*this, [](TControl& c) {
        if (auto* s = dynamic_cast<TStyledControl*>(&c)) s->NeedStyleLookup();
    });
    ApplyStyleLookup();
    InvalidateRect({-1e6f, -1e6f, 1e6f, 1e6f});
}

void TForm::Show() {
    if (!gHost) return;
    if (window_ == host::kNoWindow) Loaded();
    shown_ = true;
    gHost->showWindow(window_);
    InvalidateRect({-1e6f, -1e6f, 1e6f, 1e6f});
}

void TForm::Close() {
    if (OnCloseRequested) OnCloseRequested(*this);
}

double TForm::SceneTime() const { return gHost ? gHost->now() : 0; }

void TForm::InvalidateRect(const gfx::RectF& area) {
    if (!canvas_) return;
    const gfx::RectF window{0, 0, static_cast<float>(canvas_->width()), static_cast<float>(canvas_->height())};
    // A pixel of anti-aliasing on either side.
    dirty_ = dirty_.united(area.inflated(1, 1).intersected(window));
}

// A control that is hidden, disabled or leaves the window loses focus, capture and hover
// as it would by the user's hand; one being destroyed is only forgotten.
void TForm::ControlRemoved(TControl& control) {
    if (gestures_) gestures_->ControlRemoved(control);
    if (captured_ && isInside(captured_, control)) {
        if (captured_->IsDestroying()) captured_ = nullptr;
        else releaseCapture();
    }
    if (hovered_ && isInside(hovered_, control)) {
        TControl* was = hovered_;
        hovered_ = nullptr;
        if (!was->IsDestroying()) {
            was->SetIsMouseOver(false);
            was->MouseLeave();
        }
    }
    if (focused_ && isInside(focused_, control)) {
        TControl* was = focused_;
        focused_ = nullptr;
        if (!was->IsDestroying()) {
            was->SetIsFocused(false);
            was->DoExit();
        }
    }
}

// Ends a press the captured control is tracking, as a release far outside it.
void TForm::releaseCapture() {
    TControl* was = captured_;
    captured_ = nullptr;
    if (was) was->MouseUp(TMouseButton::mbLeft, {}, -1e9f, -1e9f);
}

void TForm::ShowDropDown(TDropDown& dropDown) {
    if (dropDown_ == &dropDown) return;
    if (dropDown_) dropDown_->CloseDropDown(false);
    dropDown_ = &dropDown;
    dropDown.SetParent(this);  // last: drawn over everything, hit first
    dropDown.InvalidateArea();
}

void TForm::DropDownClosed(TDropDown& dropDown) {
    ForgetDropDown(dropDown);
    retired_.emplace_back(&dropDown);
}

void TForm::ForgetDropDown(TDropDown& dropDown) {
    if (dropDown_ == &dropDown) dropDown_ = nullptr;
    dropDown.SetParent(nullptr);
    for (auto& r : retired_)
        if (r.get() == &dropDown) r.release();
    std::erase_if(retired_, [](const auto& r) { return !r; });
}

void TForm::deleteRetired() { retired_.clear(); }

void TForm::SetFocused(TControl* control) {
    if (control == focused_) return;
    if (control && (!control->CanFocus() || !control->IsShown() || !control->IsEnabledInChain())) return;
    TControl* previous = focused_;
    focused_ = control;
    if (previous) {
        previous->SetIsFocused(false);
        previous->DoExit();
    }
    if (focused_) {
        focused_->SetIsFocused(true);
        focused_->DoEnter();
    }
}

// --- painting -------------------------------------------------------------------------

void TForm::prepareStyles(TControl& control) {
    if (!control.Visible()) return;
    if (auto* s = dynamic_cast<TStyledControl*>(&control)) s->ApplyStyleLookup();
    for (TElement* e : control.Children())
        if (auto* c = dynamic_cast<TControl*>(e)) prepareStyles(*c);
}

void TForm::Paint(gfx::Canvas&) {}

bool TForm::PaintPending() {
    if (!canvas_ || !gHost || window_ == host::kNoWindow) return false;
    // A control waiting for its look has invalidated itself, so an idle window walks nothing.
    if (!dirty_.isEmpty()) prepareStyles(*this);
    if (dirty_.isEmpty()) {
        if (!needsPresent_) return false;
        needsPresent_ = false;
        host::PixelView view{canvas_->pixels(), canvas_->pixelWidth(), canvas_->pixelHeight(), canvas_->stride()};
        gHost->present(window_, view, {});
        return true;
    }
    needsPresent_ = false;
    // Whole pixels of the frame: at a fractional scale a logical edge may halve a pixel, and
    // a half-repainted pixel would blend the new picture into the old one.
    const double scale = canvas_->scale();
    const host::IntRect r = [&] {
        const gfx::IntRect i = dirty_.roundedOut();
        return host::physicalRect({i.left, i.top, i.width(), i.height()}, scale);
    }();
    const gfx::RectF area{static_cast<float>(r.x / scale), static_cast<float>(r.y / scale),
                          static_cast<float>((r.x + r.width) / scale), static_cast<float>((r.y + r.height) / scale)};
    dirty_ = {};
    gfx::Canvas& canvas = *canvas_;
    canvas.save();
    canvas.clipRect(area);
    canvas.fillRect(area, gfx::Brush::solid(0xFFFFFFFF));
    PaintTo(canvas, area);
    if (menuBar_) menuBar_->paint(canvas);
    canvas.restore();
    // Painting may have invalidated again (a style applied late); that goes in the next frame.
    const host::IntRect rects[] = {r};
    host::PixelView view{canvas.pixels(), canvas.pixelWidth(), canvas.pixelHeight(), canvas.stride()};
    gHost->present(window_, view, rects);
    return true;
}

// --- input ----------------------------------------------------------------------------

gfx::PointF TForm::toClient(const host::Event& e) const { return {e.x, e.y}; }

void TForm::HandleEvent(const host::Event& e, bool modal) {
    handleEvent(e, modal);
    deleteRetired();
}

void TForm::handleEvent(const host::Event& e, bool modal) {
    using host::EventType;
    switch (gestures_->Follow(e, modal)) {
        case GestureEngine::Outcome::Pass: break;
        case GestureEngine::Outcome::Held: return;
        case GestureEngine::Outcome::Tap: contactAsPointer(gestures_->HeldTouch()); break;
    }
    switch (e.type) {
        case EventType::CloseRequested:
            if (!modal) Close();
            return;
        case EventType::Resized: resizeClient(e.width, e.height); return;
        case EventType::Exposed:
            // The picture is unchanged: it only has to reach the screen again.
            needsPresent_ = true;
            return;
        case EventType::MouseLeave: updateHover(nullptr); return;
        case EventType::FocusLost:
            releaseCapture();
            if (dropDown_) dropDown_->CloseDropDown(false);
            if (menuBar_ && menuBar_->active()) {
                menuBar_->close();
                menuChanged();
            }
            return;
        default: break;
    }
    if (modal) return;
    switch (e.type) {
        case EventType::MouseDown: pointerDown(e); break;
        case EventType::MouseMove: pointerMove(e); break;
        case EventType::MouseUp: pointerUp(e); break;
        case EventType::MouseWheel: wheel(e); break;
        case EventType::KeyDown: key(e); break;
        case EventType::KeyUp:
            if (menuBar_ && menuBar_->keyUp(e.key)) menuChanged();
            else if (focused_) {
                TKey k = toControlKey(e.key);
                char32_t ch = 0;
                focused_->KeyUp(k, ch, toShiftState(e.modifiers));
            }
            break;
        case EventType::TextInput: textInput(e); break;
        case EventType::TouchDown:
        case EventType::TouchMove:
        case EventType::TouchUp:
        case EventType::PenDown:
        case EventType::PenMove:
        case EventType::PenUp: contactAsPointer(e); break;
        default: break;
    }
}

// A finger or a pen works the controls as the left mouse button does; the first contact
// leads, others are ignored until it lifts.
void TForm::contactAsPointer(const host::Event& e) {
    using host::EventType;
    const bool touch = e.type == EventType::TouchDown || e.type == EventType::TouchMove || e.type == EventType::TouchUp;
    const bool down = e.type == EventType::TouchDown || e.type == EventType::PenDown;
    const bool up = e.type == EventType::TouchUp || e.type == EventType::PenUp;
    const Contact contact{touch, e.pointerId};
    if (down) {
        if (contact_) return;
        contact_ = contact;
    } else if (contact_ != contact) {
        return;
    }
    host::Event pointer = e;
    pointer.button = host::MouseButton::Left;
    pointer.clicks = 1;
    pointer.modifiers = static_cast<host::Modifiers>(e.modifiers | (touch ? host::kTouch : host::kPen) |
                                                     (up ? 0 : host::kLeftButton));
    if (down) {
        pointer.type = EventType::MouseMove;
        pointerMove(pointer);
        pointer.type = EventType::MouseDown;
        pointerDown(pointer);
    } else if (up) {
        contact_.reset();
        pointer.type = EventType::MouseUp;
        pointerUp(pointer);
    } else {
        pointer.type = EventType::MouseMove;
        pointerMove(pointer);
    }
}

void TForm::menuChanged() {
    if (menuBar_ && menuBar_->takeChanged()) InvalidateRect(menuBar_->damage());
}

void TForm::updateHover(TControl* over) {
    if (over == hovered_) return;
    TControl* previous = hovered_;
    hovered_ = over;
    if (previous) {
        previous->SetIsMouseOver(false);
        previous->MouseLeave();
    }
    if (hovered_) {
        hovered_->SetIsMouseOver(true);
        hovered_->MouseEnter();
    }
}

void TForm::pointerDown(const host::Event& e) {
    if (menuBar_ && (menuBar_->active() || e.y < MenuBarHeight())) {
        const bool taken = menuBar_->pointerDown(e.x, e.y);
        menuChanged();
        if (taken) return;
    }
    const gfx::PointF p = toClient(e);
    // A press outside an open drop-down closes it and goes nowhere else.
    if (dropDown_ && !captured_ && !dropDown_->PointInObject(p)) {
        dropDown_->CloseDropDown(false);
        return;
    }
    // While one button is held on a control, the other buttons go to it as well.
    if (captured_) {
        const gfx::PointF local = captured_->AbsoluteToLocal(p);
        captured_->MouseDown(toButton(e.button), toShiftState(e.modifiers), local.x, local.y);
        return;
    }
    TControl* target = ObjectAtPoint(p);
    if (!target) return;
    if (target->CanFocus()) SetFocused(target);
    // Focus handlers may have changed the tree.
    target = ObjectAtPoint(p);
    if (!target) return;
    if (target->CapturesMouse() && e.button != host::MouseButton::Right) captured_ = target;
    const gfx::PointF local = target->AbsoluteToLocal(p);
    target->MouseDown(toButton(e.button), toShiftState(e.modifiers), local.x, local.y);
}

void TForm::pointerMove(const host::Event& e) {
    if (menuBar_ && !captured_) {
        const bool taken = menuBar_->pointerMove(e.x, e.y);
        menuChanged();
        if (taken) {
            updateHover(nullptr);
            return;
        }
    }
    const gfx::PointF p = toClient(e);
    if (captured_) {
        // The captured control alone follows the pointer; it shows hovered only while over it.
        updateHover(captured_->PointInObject(p) ? captured_ : nullptr);
        const gfx::PointF local = captured_->AbsoluteToLocal(p);
        captured_->MouseMove(toShiftState(e.modifiers), local.x, local.y);
        return;
    }
    TControl* over = ObjectAtPoint(p);
    if (over == this) over = nullptr;
    updateHover(over);
    if (over) {
        const gfx::PointF local = over->AbsoluteToLocal(p);
        over->MouseMove(toShiftState(e.modifiers), local.x, local.y);
    }
}

void TForm::pointerUp(const host::Event& e) {
    if (menuBar_ && !captured_ && (menuBar_->active() || e.y < MenuBarHeight())) {
        const bool taken = menuBar_->pointerUp(e.x, e.y);
        menuChanged();
        if (taken) return;
    }
    const gfx::PointF p = toClient(e);
    TControl* target = captured_ ? captured_ : ObjectAtPoint(p);
    // The capture ends with the release of the last button held.
    const host::Modifiers held = host::kLeftButton | host::kMiddleButton | host::kRightButton;
    if (!(e.modifiers & held)) captured_ = nullptr;
    if (target) {
        const gfx::PointF local = target->AbsoluteToLocal(p);
        target->MouseUp(toButton(e.button), toShiftState(e.modifiers), local.x, local.y);
    }
    TControl* over = ObjectAtPoint(p);
    updateHover(over == this ? nullptr : over);
}

void TForm::wheel(const host::Event& e) {
    if (menuBar_ && menuBar_->dropDownOpen()) return;
    const TShiftState shift = toShiftState(e.modifiers);
    bool handled = false;
    // An open drop-down has the first say.
    if (dropDown_) {
        dropDown_->MouseWheel(shift, e.wheelDelta, handled);
        if (handled) return;
    }
    if (captured_) {
        captured_->MouseWheel(shift, e.wheelDelta, handled);
        return;
    }
    if (OnMouseWheel) OnMouseWheel(this, shift, e.wheelDelta, handled);
    // From the control under the pointer up to the window's direct child.
    for (TControl* c = ObjectAtPoint(toClient(e)); c && c != this && !handled; c = c->ParentControl())
        c->MouseWheel(shift, e.wheelDelta, handled);
}

void TForm::key(const host::Event& e) {
    if (menuBar_ && menuBar_->key(e.key, e.modifiers)) {
        menuChanged();
        return;
    }
    if (dropDown_ && dropDown_->DropDownKey(toControlKey(e.key))) return;
    if (e.key == host::Key::Tab && !(e.modifiers & (host::kControl | host::kAlt))) {
        moveFocus(!(e.modifiers & host::kShift));
        return;
    }
    if (!focused_) return;
    TKey k = toControlKey(e.key);
    char32_t ch = 0;
    focused_->KeyDown(k, ch, toShiftState(e.modifiers));
}

void TForm::textInput(const host::Event& e) {
    if (!focused_ || (menuBar_ && menuBar_->active())) return;
    if (auto* edit = dynamic_cast<TEdit*>(focused_)) {
        edit->TextInput(e.text);
        return;
    }
    // Other controls see typed characters one at a time (for type-to-select).
    for (unsigned char c : e.text) {
        if (c >= 0x80) continue;
        TKey k = 0;
        char32_t ch = c;
        focused_->KeyDown(k, ch, {});
    }
}

// Tab visits the focusable controls in tree order (TabOrder first where given).
void TForm::moveFocus(bool forward) {
    std::vector<TControl*> order;
    forEachControl(*this, [&](TControl& c) {
        if (&c != this && c.CanFocus() && c.IsShown() && c.IsEnabledInChain()) order.push_back(&c);
    });
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), focused_);
    std::size_t index;
    if (it == order.end()) index = forward ? 0 : order.size() - 1;
    else {
        const std::size_t at = static_cast<std::size_t>(it - order.begin());
        index = forward ? (at + 1) % order.size() : (at + order.size() - 1) % order.size();
    }
    SetFocused(order[index]);
}

}  // namespace plat
