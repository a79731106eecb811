/*
 * Lays out, draws and runs a small modal box with a text and an OK button. The constructor sizes
 * and shows the window, and the two rectangle methods derive the layout from that size for both
 * painting and hit tests. ShowMessageBox keeps the box on its stack and runs a nested loop: paint,
 * wait for an event, then pass it to the box or to the application. Events only change flags such
 * as needsPaint_ and closed_, which the next paint and the loop condition act on.
 */
#include "app/MessageBox.h"

#include <algorithm>
#include <cmath>

#include "plat/graphics/Brush.h"
#include "plat/graphics/Text.h"
#include "plat/runtime/ShowMessage.h"
#include "plat/runtime/TApplication.h"

namespace plat {

namespace {
constexpr float kMargin = 20;
constexpr float kButtonWidth = 88, kButtonHeight = 28;
constexpr float kMaxTextWidth = 420;
constexpr gfx::AlphaColor kFace = 0xFFFFFFFF, kFooter = 0xFFF3F3F3, kText = 0xFF1F1F1F;
constexpr gfx::AlphaColor kButton = 0xFF2F6FEB, kButtonHot = 0xFF2A63D4, kButtonDown = 0xFF2457BD;

// Measuring and drawing must use the same options, or the text could wrap differently from the
// size reserved for it.
gfx::TextOptions boxText() {
    gfx::TextOptions o;
    o.wordWrap = true;
    o.vertical = gfx::TextAlign::Leading;
    o.accelerators = false;
    return o;
}
}  // namespace

MessageBox::MessageBox(host::Host& host, host::WindowId owner, std::string text) : host_(host), text_(std::move(text)) {
    const gfx::SizeF size = gfx::measureText(text_, gfx::Font{}, boxText(), kMaxTextWidth);
    // Rounded up so the text area is never narrower than the measured text. A text measuring 300
    // by 40 gives a window of 340 by 132; a very short one still gets a width of 220.
    width_ = static_cast<int>(std::ceil(std::max(220.0f, size.width + 2 * kMargin)));
    height_ = static_cast<int>(std::ceil(size.height + 2 * kMargin + kButtonHeight + 24));
    host::WindowOptions options;
    options.kind = host::WindowKind::Dialog;
    options.title = "";
    options.clientWidth = width_;
    options.clientHeight = height_;
    options.owner = owner;
    options.accessibleText = text_;
    window_ = host_.createWindow(options);
    canvas_ = std::make_unique<gfx::Canvas>(width_, height_, host_.displayScale());
    host_.showWindow(window_);
}

MessageBox::~MessageBox() { host_.destroyWindow(window_); }

gfx::RectF MessageBox::buttonRect() const {
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // In a 340 by 132 window this is 232, 92 to 320, 120: 12 units of footer stay above and below
    // the button.
    return {w - kMargin - kButtonWidth, h - 12 - kButtonHeight, w - kMargin, h - 12};
}

gfx::RectF MessageBox::textRect() const {
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // Ends where the footer begins, 52 units above the bottom edge; paint() fills the footer from
    // the same height.
    return {kMargin, kMargin, w - kMargin, h - kButtonHeight - 24};
}

void MessageBox::handle(const host::Event& e) {
    using host::EventType;
    switch (e.type) {
        case EventType::AccessRequest: answerAccess(e.access); break;
        case EventType::CloseRequested: closed_ = true; break;
        case EventType::Exposed: needsPaint_ = true; break;
        case EventType::KeyDown:
            if (e.key == host::Key::Enter || e.key == host::Key::Space || e.key == host::Key::Escape) closed_ = true;
            break;
        case EventType::MouseMove: {
            const bool hot = buttonRect().contains({e.x, e.y});
            // Repaints only when the pointer crosses the button's edge, not on every move.
            if (hot != hot_) {
                hot_ = hot;
                needsPaint_ = true;
            }
            break;
        }
        case EventType::MouseDown:
            if (e.button == host::MouseButton::Left && buttonRect().contains({e.x, e.y})) {
                pressed_ = true;
                needsPaint_ = true;
            }
            break;
        case EventType::MouseUp:
            // Closing takes a press and a release both inside the button; dragging off before
            // letting go cancels the click.
            if (pressed_ && buttonRect().contains({e.x, e.y})) closed_ = true;
            pressed_ = false;
            needsPaint_ = true;
            break;
        default: break;
    }
}

void MessageBox::paint() {
    // Comes before the early return, so the accessible tree goes out even when no pixel has to
    // change.
    publishAccess();
    if (!needsPaint_ || closed_) return;
    needsPaint_ = false;
    gfx::Canvas& c = *canvas_;
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    c.clear(kFace);
    c.fillRect({0, h - kButtonHeight - 24, w, h}, gfx::Brush::solid(kFooter));
    c.fillText(textRect(), text_, gfx::Font{}, kText, boxText());
    const gfx::RectF b = buttonRect();
    // Pressed wins over hot, and lasts until the release even if the pointer leaves the button.
    c.fillRect(b, 4, 4, gfx::Corners::All, gfx::Brush::solid(pressed_ ? kButtonDown : hot_ ? kButtonHot : kButton));
    gfx::TextOptions centred;
    centred.horizontal = gfx::TextAlign::Center;
    c.fillText(b, "OK", gfx::Font{}, 0xFFFFFFFF, centred);
    host::PixelView view{c.pixels(), c.pixelWidth(), c.pixelHeight(), c.stride()};
    host_.present(window_, view, {});
}

void TApplication::ShowMessageBox(const std::string& text) {
    // A box may be asked for while the host is still opening, so that is finished first; with no
    // host at all the text is dropped.
    awaitHost();
    if (!host_) return;
    const host::WindowId owner = mainForm_ ? mainForm_->WindowHandle() : host::kNoWindow;
    MessageBox box(*host_, owner, text);
    // A count, not a flag: a failing paint inside the loop can open a second box, and closing that
    // one must not give input back to the windows while this one is open.
    ++modalDepth_;
    // A nested loop: the box takes input; the other windows still repaint but take none.
    while (!box.closed() && !Terminated()) {
        box.paint();
        paintAll();
        host::Event e;
        if (!host_->waitEvent(e, std::nullopt)) break;  // a host with nothing more to give
        if (e.window == box.window()) box.handle(e);
        else if (e.type == host::EventType::CloseRequested) continue;
        else dispatch(e);
    }
    --modalDepth_;
}

void ShowMessage(const std::string& text) {
    if (Application) Application->ShowMessageBox(text);
}

}  // namespace plat
