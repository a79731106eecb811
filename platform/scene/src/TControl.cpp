#include "plat/scene/TControl.h"

#include <cmath>
#include <numbers>

#include "plat/scene/Scene.h"

namespace plat {

const ClassInfo& TTouchManager::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TTouchManager>("TTouchManager", nullptr)
            .reference<TComponent, &TTouchManager::GestureManager, &TTouchManager::SetGestureManager>("GestureManager")
            .property<&TTouchManager::InteractiveGestures, &TTouchManager::SetInteractiveGestures>("InteractiveGestures")
            .build();
    return info;
}

const ClassInfo& TControl::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TControl>("TControl", &TElement::StaticClass())
            .object<&TControl::Position>("Position")
            .property<&TControl::Width, &TControl::SetWidth>("Width")
            .property<&TControl::Height, &TControl::SetHeight>("Height")
            .property<&TControl::Align, &TControl::SetAlign>("Align")
            .object<&TControl::Padding>("Padding")
            .object<&TControl::Margins>("Margins")
            .object<&TControl::Scale>("Scale")
            .object<&TControl::RotationCenter>("RotationCenter")
            .property<&TControl::RotationAngle, &TControl::SetRotationAngle>("RotationAngle")
            .property<&TControl::Opacity, &TControl::SetOpacity>("Opacity")
            .property<&TControl::Visible, &TControl::SetVisible>("Visible")
            .property<&TControl::Enabled, &TControl::SetEnabled>("Enabled")
            .property<&TControl::HitTest, &TControl::SetHitTest>("HitTest")
            .property<&TControl::ClipChildren, &TControl::SetClipChildren>("ClipChildren")
            .property<&TControl::Locked, &TControl::SetLocked>("Locked")
            .property<&TControl::TabOrder, &TControl::SetTabOrder>("TabOrder")
            .property<&TControl::CanFocus, &TControl::SetCanFocus>("CanFocus")
            .property<&TControl::DisableFocusEffect, &TControl::SetDisableFocusEffect>("DisableFocusEffect")
            .object<&TControl::Touch>("Touch")
            .event<&TControl::OnClick>("OnClick")
            .event<&TControl::OnMouseDown>("OnMouseDown")
            .event<&TControl::OnMouseUp>("OnMouseUp")
            .event<&TControl::OnMouseMove>("OnMouseMove")
            .event<&TControl::OnMouseWheel>("OnMouseWheel")
            .event<&TControl::OnKeyDown>("OnKeyDown")
            .event<&TControl::OnResize>("OnResize")
            .event<&TControl::OnGesture>("OnGesture")
            .build();
    return info;
}

TControl::TControl(TComponent* owner)
    : TElement(owner),
      position_(std::make_unique<TPosition>()),
      scale_(std::make_unique<TPosition>(1.0f, 1.0f)),
      rotationCenter_(std::make_unique<TPosition>(0.5f, 0.5f)),
      padding_(std::make_unique<TBounds>()),
      margins_(std::make_unique<TBounds>()),
      touch_(std::make_unique<TTouchManager>()) {
    position_->OnChange = [this] {
        TransformChanged();
        parentRealign();
    };
    scale_->OnChange = [this] { TransformChanged(); };
    rotationCenter_->OnChange = [this] { TransformChanged(); };
    padding_->OnChange = [this] { Realign(); };
    margins_->OnChange = [this] { parentRealign(); };
}

TControl::~TControl() {
    DestroyComponents();
    // Looked up afresh: a window being destroyed is no longer one.
    sceneKnown_ = false;
    if (IScene* scene = Scene()) {
        scene->ControlRemoved(*this);
        scene->InvalidateRect(PaintBounds());
    }
}

// --- geometry -------------------------------------------------------------------------

void TControl::SetWidth(float w) {
    if (w == width_) return;
    const float old = width_;
    InvalidateArea();
    width_ = w;
    SizeChanged(old, height_);
}

void TControl::SetHeight(float h) {
    if (h == height_) return;
    const float old = height_;
    InvalidateArea();
    height_ = h;
    SizeChanged(width_, old);
}

void TControl::SetSize(float w, float h) {
    if (w == width_ && h == height_) return;
    const float ow = width_, oh = height_;
    InvalidateArea();
    width_ = w;
    height_ = h;
    SizeChanged(ow, oh);
}

void TControl::SetBounds(float x, float y, float w, float h) {
    position_->SetPoint({x, y});
    SetSize(w, h);
}

void TControl::SizeChanged(float, float) {
    // The pivot of the turn follows the size.
    invalidateMatrix();
    InvalidateArea();
    Realign();
    Resized();
    if (!IsLoading() && OnResize) OnResize(this);
    parentRealign();
}

gfx::RectF TControl::BoundsRect() const {
    return {position_->X(), position_->Y(), position_->X() + width_, position_->Y() + height_};
}

void TControl::SetAlign(TAlignLayout a) {
    if (a == align_) return;
    align_ = a;
    AlignChanged();
    parentRealign();
}

void TControl::SetRotationAngle(float degrees) {
    if (degrees == rotationAngle_) return;
    InvalidateArea();
    rotationAngle_ = degrees;
    TransformChanged();
}

void TControl::SetOpacity(float o) {
    if (o == opacity_) return;
    opacity_ = o;
    InvalidateArea();
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    if (!v) InvalidateArea();
    visible_ = v;
    if (v) InvalidateArea();
    StateChanged("IsVisible");
    if (!v)
        if (IScene* scene = Scene()) scene->ControlRemoved(*this);
    parentRealign();
}

void TControl::SetEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    if (!e)
        if (IScene* scene = Scene()) scene->ControlRemoved(*this);
    StateChanged("IsEnabled");
    Repaint();
}

void TControl::SetClipChildren(bool c) {
    if (c == clipChildren_) return;
    clipChildren_ = c;
    InvalidateArea();
}

void TControl::SetIsMouseOver(bool v) {
    if (v == isMouseOver_) return;
    isMouseOver_ = v;
    StateChanged("IsMouseOver");
    Repaint();
}

void TControl::SetIsFocused(bool v) {
    if (v == isFocused_) return;
    isFocused_ = v;
    StateChanged("IsFocused");
    InvalidateArea();
}

void TControl::SetIsPressedState(bool v) {
    if (v == isPressed_) return;
    isPressed_ = v;
    StateChanged("IsPressed");
    Repaint();
}

void TControl::StateChanged(std::string_view) {}

std::optional<bool> TControl::StateValue(std::string_view state) const {
    if (equalsIgnoringAsciiCase(state, "IsMouseOver")) return isMouseOver_;
    if (equalsIgnoringAsciiCase(state, "IsPressed")) return isPressed_;
    if (equalsIgnoringAsciiCase(state, "IsFocused")) return isFocused_;
    if (equalsIgnoringAsciiCase(state, "IsVisible")) return visible_;
    if (equalsIgnoringAsciiCase(state, "IsEnabled")) return enabled_;
    return std::nullopt;
}

bool TControl::IsShown() const {
    for (const TControl* c = this; c; c = c->parentControl_)
        if (!c->visible_) return false;
    return true;
}

bool TControl::IsEnabledInChain() const {
    for (const TControl* c = this; c; c = c->parentControl_)
        if (!c->enabled_) return false;
    return true;
}

// --- transform ------------------------------------------------------------------------

gfx::Matrix TControl::LocalMatrix() const {
    const float sx = scale_->X(), sy = scale_->Y();
    gfx::Matrix m = gfx::Matrix::scaling(sx, sy);
    if (rotationAngle_ != 0) {
        const float cx = rotationCenter_->X() * width_ * sx;
        const float cy = rotationCenter_->Y() * height_ * sy;
        const float theta = static_cast<float>(static_cast<double>(rotationAngle_) * std::numbers::pi / 180.0);
        m = m * gfx::Matrix::translation(-cx, -cy) * gfx::Matrix::rotation(theta) * gfx::Matrix::translation(cx, cy);
    }
    return m * gfx::Matrix::translation(position_->X(), position_->Y());
}

const gfx::Matrix& TControl::AbsoluteMatrix() const {
    if (!matrixValid_) {
        absolute_ = parentControl_ ? LocalMatrix() * parentControl_->AbsoluteMatrix() : LocalMatrix();
        inverse_ = absolute_.inverse();
        matrixValid_ = true;
    }
    return absolute_;
}

const gfx::Matrix& TControl::InverseAbsoluteMatrix() const {
    AbsoluteMatrix();
    return inverse_;
}

gfx::PointF TControl::AbsoluteToLocal(gfx::PointF p) const { return InverseAbsoluteMatrix().map(p); }
gfx::PointF TControl::LocalToAbsolute(gfx::PointF p) const { return AbsoluteMatrix().map(p); }

gfx::RectF TControl::AbsoluteRect() const { return AbsoluteMatrix().mapRect(LocalRect()); }

gfx::RectF TControl::PaintBounds() const {
    if (!visible_) return {};
    const float m = PaintMargin();
    gfx::RectF r = AbsoluteMatrix().mapRect({-m, -m, width_ + m, height_ + m});
    if (!clipChildren_)
        for (TElement* e : Children())
            if (auto* c = dynamic_cast<TControl*>(e); c && c->visible_) r = r.united(c->PaintBounds());
    return r;
}

void TControl::invalidateMatrix() const {
    if (!matrixValid_) return;
    matrixValid_ = false;
    for (TElement* e : Children())
        if (auto* c = dynamic_cast<TControl*>(e)) c->invalidateMatrix();
}

void TControl::TransformChanged() {
    // Where the subtree was last drawn, and where it goes now.
    if (IScene* scene = Scene(); scene && visible_) scene->InvalidateRect(painted_);
    invalidateMatrix();
    InvalidateArea();
}

// --- tree -----------------------------------------------------------------------------

std::vector<TControl*> TControl::Controls() const {
    std::vector<TControl*> list;
    for (TElement* e : Children())
        if (auto* c = dynamic_cast<TControl*>(e)) list.push_back(c);
    return list;
}

IScene* TControl::Scene() const {
    if (!sceneKnown_) {
        scene_ = nullptr;
        for (const TElement* e = this; e; e = e->Parent())
            if (auto* scene = dynamic_cast<const IScene*>(e)) {
                scene_ = const_cast<IScene*>(scene);
                break;
            }
        sceneKnown_ = true;
    }
    return scene_;
}

void TControl::forgetScene() {
    sceneKnown_ = false;
    for (TElement* e : Children())
        if (auto* c = dynamic_cast<TControl*>(e)) c->forgetScene();
}

void TControl::AddElement(TElement* child) {
    TElement::AddElement(child);
    if (auto* c = dynamic_cast<TControl*>(child)) {
        c->invalidateMatrix();
        if (!IsLoading()) Realign();
        c->InvalidateArea();
    }
}

void TControl::RemoveElement(TElement* child) {
    if (auto* c = dynamic_cast<TControl*>(child)) {
        c->InvalidateArea();
        if (IScene* scene = Scene()) scene->ControlRemoved(*c);
    }
    TElement::RemoveElement(child);
    if (!IsLoading() && !IsDestroying()) Realign();
}

void TControl::ParentChanged() {
    parentControl_ = dynamic_cast<TControl*>(Parent());
    forgetScene();
    invalidateMatrix();
}

void TControl::Loaded() {
    TElement::Loaded();
    Realign();
}

// --- hit-testing ----------------------------------------------------------------------

bool TControl::PointInObject(gfx::PointF clientPoint) const {
    const gfx::PointF p = AbsoluteToLocal(clientPoint);
    return p.x >= 0 && p.y >= 0 && p.x <= width_ && p.y <= height_;
}

TControl* TControl::ObjectAtPoint(gfx::PointF clientPoint) {
    if (!visible_ || !enabled_) return nullptr;
    if (clipChildren_ && !PointInObject(clientPoint)) return nullptr;
    const auto& children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* c = dynamic_cast<TControl*>(*it))
            if (TControl* hit = c->ObjectAtPoint(clientPoint)) return hit;
    if (hitTest_ && PointInObject(clientPoint)) return this;
    return nullptr;
}

// --- painting -------------------------------------------------------------------------

void TControl::PaintTo(gfx::Canvas& canvas, const gfx::RectF& dirty) {
    if (!visible_ || opacity_ <= 0) return;
    painted_ = PaintBounds();
    if (!painted_.intersects(dirty)) return;
    canvas.save();
    canvas.setMatrix(AbsoluteMatrix());
    const bool layered = opacity_ < 1;
    if (layered) canvas.beginLayer(opacity_);
    Paint(canvas);
    if (clipChildren_) canvas.clipRect(LocalRect());
    for (TElement* e : Children())
        if (auto* c = dynamic_cast<TControl*>(e)) c->PaintTo(canvas, dirty);
    canvas.setMatrix(AbsoluteMatrix());
    AfterPaint(canvas);
    if (layered) canvas.endLayer();
    canvas.restore();
}

void TControl::Repaint() {
    if (!visible_) return;
    if (IScene* scene = Scene()) {
        const float m = PaintMargin();
        scene->InvalidateRect(AbsoluteMatrix().mapRect({-m, -m, width_ + m, height_ + m}));
    }
}

void TControl::InvalidateArea() {
    if (!visible_) return;
    if (IScene* scene = Scene()) scene->InvalidateRect(PaintBounds());
}

// --- alignment ------------------------------------------------------------------------

gfx::RectF TControl::ContentRect() const {
    return {padding_->Left(), padding_->Top(), width_ - padding_->Right(), height_ - padding_->Bottom()};
}

void TControl::parentRealign() {
    if (parentControl_ && align_ != TAlignLayout::alNone) parentControl_->Realign();
}

void TControl::Realign() {
    if (realigning_ || IsLoading()) return;
    realigning_ = true;
    gfx::RectF area = ContentRect();
    const gfx::RectF full = area;
    auto place = [](TControl* c, float x, float y, float w, float h) {
        const TBounds& m = *c->margins_;
        c->position_->SetPoint({x + m.Left(), y + m.Top()});
        c->SetSize(std::max(0.0f, w - m.Left() - m.Right()), std::max(0.0f, h - m.Top() - m.Bottom()));
    };
    auto outerW = [](TControl* c) { return c->width_ + c->margins_->Left() + c->margins_->Right(); };
    auto outerH = [](TControl* c) { return c->height_ + c->margins_->Top() + c->margins_->Bottom(); };
    const std::vector<TControl*> list = Controls();
    // First the edges, in stored order; then what fills the rest; finally the centred ones.
    for (TControl* c : list) {
        if (!c->visible_) continue;
        switch (c->align_) {
            case TAlignLayout::alTop:
            case TAlignLayout::alMostTop: {
                const float h = outerH(c);
                place(c, area.left, area.top, area.width(), h);
                area.top += h;
                break;
            }
            case TAlignLayout::alBottom:
            case TAlignLayout::alMostBottom: {
                const float h = outerH(c);
                place(c, area.left, area.bottom - h, area.width(), h);
                area.bottom -= h;
                break;
            }
            case TAlignLayout::alLeft:
            case TAlignLayout::alMostLeft: {
                const float w = outerW(c);
                place(c, area.left, area.top, w, area.height());
                area.left += w;
                break;
            }
            case TAlignLayout::alRight:
            case TAlignLayout::alMostRight: {
                const float w = outerW(c);
                place(c, area.right - w, area.top, w, area.height());
                area.right -= w;
                break;
            }
            default: break;
        }
    }
    for (TControl* c : list) {
        if (!c->visible_) continue;
        switch (c->align_) {
            case TAlignLayout::alClient: place(c, area.left, area.top, area.width(), area.height()); break;
            case TAlignLayout::alContents: place(c, 0, 0, width_, height_); break;
            case TAlignLayout::alCenter:
                place(c, area.left + (area.width() - outerW(c)) / 2, area.top + (area.height() - outerH(c)) / 2,
                      outerW(c), outerH(c));
                break;
            case TAlignLayout::alVertCenter:
                place(c, area.left, area.top + (area.height() - outerH(c)) / 2, area.width(), outerH(c));
                break;
            case TAlignLayout::alHorzCenter:
                place(c, area.left + (area.width() - outerW(c)) / 2, area.top, outerW(c), area.height());
                break;
            case TAlignLayout::alHorizontal: place(c, area.left, c->position_->Y(), area.width(), outerH(c)); break;
            case TAlignLayout::alVertical: place(c, c->position_->X(), area.top, outerW(c), area.height()); break;
            case TAlignLayout::alFit:
            case TAlignLayout::alFitLeft:
            case TAlignLayout::alFitRight: {
                const float w = outerW(c), h = outerH(c);
                if (w <= 0 || h <= 0) break;
                const float k = std::min(full.width() / w, full.height() / h);
                const float fw = w * k, fh = h * k;
                const float x = c->align_ == TAlignLayout::alFitLeft    ? full.left
                                : c->align_ == TAlignLayout::alFitRight ? full.right - fw
                                                                        : full.left + (full.width() - fw) / 2;
                place(c, x, full.top + (full.height() - fh) / 2, fw, fh);
                break;
            }
            default: break;
        }
    }
    realigning_ = false;
}

// --- input ----------------------------------------------------------------------------

void TControl::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, float x, float y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseWheel(TShiftState shift, int wheelDelta, bool& handled) {
    if (OnMouseWheel) OnMouseWheel(this, shift, wheelDelta, handled);
}

void TControl::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, keyChar, shift);
}

void TControl::KeyUp(TKey&, char32_t&, TShiftState) {}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

}  // namespace plat
