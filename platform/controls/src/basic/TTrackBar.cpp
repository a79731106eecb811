#include "plat/controls/TTrackBar.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "plat/controls/TTrack.h"

namespace plat {

const ClassInfo& TTrackBar::StaticClass() {
    static const ClassInfo info = ClassBuilder<TTrackBar>("TTrackBar", &TStyledControl::StaticClass())
                                      .creatable()
                                      .property<&TTrackBar::Min, &TTrackBar::SetMin>("Min")
                                      .property<&TTrackBar::Max, &TTrackBar::SetMax>("Max")
                                      .property<&TTrackBar::Value, &TTrackBar::SetValue>("Value")
                                      .property<&TTrackBar::Frequency, &TTrackBar::SetFrequency>("Frequency")
                                      .property<&TTrackBar::ViewportSize, &TTrackBar::SetViewportSize>("ViewportSize")
                                      .property<&TTrackBar::Tracking, &TTrackBar::SetTracking>("Tracking")
                                      .property<&TTrackBar::Orientation, &TTrackBar::SetOrientation>("Orientation")
                                      .event<&TTrackBar::OnChange>("OnChange")
                                      .build();
    return info;
}

TTrackBar::TTrackBar(TComponent* owner) : TStyledControl(owner) { SetCanFocus(true); }

void TTrackBar::SetMin(float v) {
    if (v == min_) return;
    min_ = v;
    if (max_ < min_) max_ = min_;
    SetValue(value_);
    placeThumb();
}

void TTrackBar::SetMax(float v) {
    if (v == max_) return;
    max_ = v;
    if (min_ > max_) min_ = max_;
    SetValue(value_);
    placeThumb();
}

void TTrackBar::SetValue(float v) {
    if (std::isnan(v)) return;
    v = std::clamp(v, min_, max_);
    if (frequency_ > 0) v = std::clamp(min_ + std::round((v - min_) / frequency_) * frequency_, min_, max_);
    if (v == value_) return;
    value_ = v;
    placeThumb();
    if (!IsLoading() && OnChange && (tracking_ || !draggingThumb_)) OnChange(this);
}

void TTrackBar::SetOrientation(TOrientation o) {
    if (o == orientation_) return;
    orientation_ = o;
    placeThumb();
}

void TTrackBar::ApplyStyle() {
    TStyledControl::ApplyStyle();
    trackPart_ = FindStylePart("track");
    thumbPart_ = FindStylePart("thumb");
    placeThumb();
}

void TTrackBar::FreeStyle() {
    trackPart_ = thumbPart_ = nullptr;
    TStyledControl::FreeStyle();
}

void TTrackBar::Resized() { placeThumb(); }

TControl* TTrackBar::ThumbPart() const {
    if (thumbPart_) return thumbPart_;
    const auto* track = dynamic_cast<const TTrack*>(trackPart_);
    return track ? track->ThumbPart() : nullptr;
}

// The thumb's centre runs along the track from half a thumb in to half a thumb from the end.
void TTrackBar::placeThumb() {
    // A nested track places its own thumb.
    if (auto* track = dynamic_cast<TTrack*>(trackPart_); track && !thumbPart_) {
        track->SetOrientation(orientation_);
        track->SetViewportSize(0);
        track->SetMax(std::max(max_, track->Max()));
        track->SetMin(min_);
        track->SetMax(max_);
        track->SetValue(value_);
        Repaint();
        return;
    }
    if (!thumbPart_) return;
    const bool horizontal = orientation_ == TOrientation::orHorizontal;
    const float length = horizontal ? Width() : Height();
    const float thumb = horizontal ? thumbPart_->Width() : thumbPart_->Height();
    const float span = std::max(0.0f, length - thumb);
    const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    const float at = std::round(span * fraction);
    if (horizontal) thumbPart_->Position()->SetPoint({at, std::round((Height() - thumbPart_->Height()) / 2)});
    else thumbPart_->Position()->SetPoint({std::round((Width() - thumbPart_->Width()) / 2), at});
    Repaint();
}

float TTrackBar::valueAt(float x, float y) const {
    const bool horizontal = orientation_ == TOrientation::orHorizontal;
    const float length = horizontal ? Width() : Height();
    const TControl* thumbPart = ThumbPart();
    const float thumb = thumbPart ? (horizontal ? thumbPart->Width() : thumbPart->Height()) : 0;
    const float span = length - thumb;
    if (span <= 0) return min_;
    const float pos = (horizontal ? x : y) - thumb / 2 - dragOffset_;
    return min_ + std::clamp(pos / span, 0.0f, 1.0f) * (max_ - min_);
}

bool TTrackBar::overThumb(float x, float y) const {
    const TControl* thumb = ThumbPart();
    if (!thumb || !thumb->IsShown()) return false;
    const std::optional<gfx::PointF> p = thumb->AbsoluteToLocal(LocalToAbsolute({x, y}));
    return p && thumb->LocalRect().contains(*p);
}

// The parts, nested controls among them, are worked through the track bar.
TControl* TTrackBar::ObjectAtPoint(gfx::PointF clientPoint) {
    if (!Visible() || !Enabled()) return nullptr;
    return HitTest() && PointInObject(clientPoint) ? this : nullptr;
}

void TTrackBar::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    SetIsPressedState(true);
    if (TControl* thumb = ThumbPart(); thumb && overThumb(x, y)) {
        const gfx::PointF p = *thumb->AbsoluteToLocal(LocalToAbsolute({x, y}));  // over it, so invertible
        draggingThumb_ = true;
        thumb->SetIsPressedState(true);
        const bool horizontal = orientation_ == TOrientation::orHorizontal;
        dragOffset_ = horizontal ? p.x - thumb->Width() / 2 : p.y - thumb->Height() / 2;
        return;
    }
    pressedOnTrack_ = true;
    dragOffset_ = 0;
}

void TTrackBar::MouseMove(TShiftState shift, float x, float y) {
    TStyledControl::MouseMove(shift, x, y);
    if (draggingThumb_) SetValue(valueAt(x, y));
    if (TControl* thumb = ThumbPart()) thumb->SetIsMouseOver(draggingThumb_ || (IsMouseOver() && overThumb(x, y)));
}

void TTrackBar::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseUp(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    SetIsPressedState(false);
    if (pressedOnTrack_ && LocalRect().contains({x, y})) SetValue(valueAt(x, y));
    if (draggingThumb_ && !tracking_ && OnChange) OnChange(this);
    draggingThumb_ = pressedOnTrack_ = false;
    dragOffset_ = 0;
    if (TControl* thumb = ThumbPart()) {
        thumb->SetIsPressedState(false);
        thumb->SetIsMouseOver(LocalRect().contains({x, y}) && overThumb(x, y));
    }
}

void TTrackBar::MouseLeave() {
    TStyledControl::MouseLeave();
    if (TControl* thumb = ThumbPart(); thumb && !draggingThumb_) thumb->SetIsMouseOver(false);
}

// A drag cut short keeps the value it reached; a press on the track moves nothing.
void TTrackBar::CaptureLost() {
    SetIsPressedState(false);
    if (draggingThumb_ && !tracking_ && OnChange) OnChange(this);
    draggingThumb_ = pressedOnTrack_ = false;
    dragOffset_ = 0;
    if (TControl* thumb = ThumbPart()) {
        thumb->SetIsPressedState(false);
        thumb->SetIsMouseOver(false);
    }
}

void TTrackBar::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    TStyledControl::KeyDown(key, keyChar, shift);
    switch (key) {
        case vk::Left:
        case vk::Up: SetValue(value_ - 1); break;
        case vk::Right:
        case vk::Down: SetValue(value_ + 1); break;
        case vk::Home: SetValue(min_); break;
        case vk::End: SetValue(max_); break;
        default: return;
    }
    key = 0;
}

}  // namespace plat
