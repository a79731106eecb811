#include "plat/controls/TTrack.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace plat {

namespace {
// A thumb standing for a tiny share of a long range stays big enough to grab.
constexpr float kMinThumbLength = 8;
}  // namespace

const ClassInfo& TTrack::StaticClass() {
    using T = TTrack;
    static const ClassInfo info = ClassBuilder<T>("TTrack", &TStyledControl::StaticClass())
                                      .creatable()
                                      .property<&T::Orientation, &T::SetOrientation>("Orientation")
                                      .property<&T::Min, &T::SetMin>("Min")
                                      .property<&T::Max, &T::SetMax>("Max")
                                      .property<&T::Value, &T::SetValue>("Value")
                                      .property<&T::ViewportSize, &T::SetViewportSize>("ViewportSize")
                                      .event<&T::OnChange>("OnChange")
                                      .build();
    return info;
}

TTrack::TTrack(TComponent* owner) : TStyledControl(owner) {}

void TTrack::SetOrientation(TOrientation o) {
    if (o == orientation_) return;
    orientation_ = o;
    placeThumb();
}

void TTrack::SetMin(float v) {
    if (v == min_ || !std::isfinite(v)) return;
    min_ = v;
    if (max_ < min_) max_ = min_;
    SetValue(value_);
    placeThumb();
}

void TTrack::SetMax(float v) {
    if (v == max_ || !std::isfinite(v)) return;
    max_ = v;
    if (min_ > max_) min_ = max_;
    SetValue(value_);
    placeThumb();
}

void TTrack::SetViewportSize(float v) {
    if (v == viewportSize_ || !std::isfinite(v)) return;
    viewportSize_ = std::max(0.0f, v);
    SetValue(value_);
    placeThumb();
}

float TTrack::MaxValue() const { return std::max(min_, max_ - viewportSize_); }

void TTrack::SetValue(float v) {
    if (!std::isfinite(v)) return;
    v = std::clamp(v, min_, MaxValue());
    if (v == value_) return;
    value_ = v;
    placeThumb();
}

void TTrack::userSets(float v) {
    const float before = value_;
    SetValue(v);
    if (value_ != before && OnChange) OnChange(this);
}

void TTrack::ApplyStyle() {
    TStyledControl::ApplyStyle();
    thumbPart_ = FindStylePart("thumb");
    placeThumb();
}

void TTrack::FreeStyle() {
    thumbPart_ = nullptr;
    dragging_ = false;
    TStyledControl::FreeStyle();
}

void TTrack::Resized() { placeThumb(); }

void TTrack::placeThumb() {
    if (!thumbPart_) return;
    const bool h = horizontal();
    const float length = h ? Width() : Height();
    const float across = h ? Height() : Width();
    const float range = max_ - min_;
    float thumb = h ? thumbPart_->Width() : thumbPart_->Height();
    const TBounds& m = *thumbPart_->Margins();
    if (viewportSize_ > 0 && range > 0) {
        // The thumb stands for the visible share and fills the groove across.
        thumb = std::clamp(length * viewportSize_ / range, std::min(kMinThumbLength, length), length);
        const float thick = std::max(0.0f, across - (h ? m.Top() + m.Bottom() : m.Left() + m.Right()));
        if (h) thumbPart_->SetSize(thumb, thick);
        else thumbPart_->SetSize(thick, thumb);
    }
    const float travel = std::max(0.0f, length - thumb);
    const float span = MaxValue() - min_;
    const float at = span > 0 ? std::round(travel * (value_ - min_) / span) : 0;
    const float thick = h ? thumbPart_->Height() : thumbPart_->Width();
    const float centred = std::round((across - thick) / 2);
    thumbPart_->SetAlign(TAlignLayout::alNone);
    if (h) thumbPart_->Position()->SetPoint({at, centred});
    else thumbPart_->Position()->SetPoint({centred, at});
    Repaint();
}

bool TTrack::overThumb(float x, float y) const {
    if (!thumbPart_ || !thumbPart_->Visible()) return false;
    const std::optional<gfx::PointF> p = thumbPart_->AbsoluteToLocal(LocalToAbsolute({x, y}));
    return p && thumbPart_->LocalRect().contains(*p);
}

float TTrack::valueAt(float x, float y) const {
    const bool h = horizontal();
    const float length = h ? Width() : Height();
    const float thumb = thumbPart_ ? (h ? thumbPart_->Width() : thumbPart_->Height()) : 0;
    const float travel = length - thumb;
    if (!(travel > 0)) return min_;
    const float along = (h ? x : y) - grip_;
    return min_ + std::clamp(along / travel, 0.0f, 1.0f) * (MaxValue() - min_);
}

// The thumb is drawn by its own look but worked through the track: it takes no hits itself.
TControl* TTrack::ObjectAtPoint(gfx::PointF clientPoint) {
    if (!Visible() || !Enabled()) return nullptr;
    return HitTest() && PointInObject(clientPoint) ? this : nullptr;
}

void TTrack::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    if (overThumb(x, y)) {
        dragging_ = true;
        const gfx::PointF p = *thumbPart_->AbsoluteToLocal(LocalToAbsolute({x, y}));  // over it, so invertible
        grip_ = horizontal() ? p.x : p.y;
        thumbPart_->SetIsPressedState(true);
        return;
    }
    // Beside the thumb: a page towards the press.
    const float page = viewportSize_ > 0 ? viewportSize_ : (max_ - min_) / 10;
    const float thumbAt = thumbPart_ ? (horizontal() ? thumbPart_->Position()->X() : thumbPart_->Position()->Y()) : 0;
    userSets((horizontal() ? x : y) < thumbAt ? value_ - page : value_ + page);
}

void TTrack::MouseMove(TShiftState shift, float x, float y) {
    TStyledControl::MouseMove(shift, x, y);
    if (dragging_) userSets(valueAt(x, y));
    if (thumbPart_) thumbPart_->SetIsMouseOver(dragging_ || (IsMouseOver() && overThumb(x, y)));
}

void TTrack::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseUp(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    dragging_ = false;
    if (thumbPart_) {
        thumbPart_->SetIsPressedState(false);
        thumbPart_->SetIsMouseOver(LocalRect().contains({x, y}) && overThumb(x, y));
    }
}

void TTrack::MouseLeave() {
    TStyledControl::MouseLeave();
    if (thumbPart_ && !dragging_) thumbPart_->SetIsMouseOver(false);
}

// A drag cut short keeps the value it reached.
void TTrack::CaptureLost() {
    dragging_ = false;
    if (thumbPart_) {
        thumbPart_->SetIsPressedState(false);
        thumbPart_->SetIsMouseOver(false);
    }
}

}  // namespace plat
