#include "plat/controls/TTrackBar.h"

#include <algorithm>
#include <cmath>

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

// The thumb's centre runs along the track from half a thumb in to half a thumb from the end.
void TTrackBar::placeThumb() {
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
    const float thumb = thumbPart_ ? (horizontal ? thumbPart_->Width() : thumbPart_->Height()) : 0;
    const float span = length - thumb;
    if (span <= 0) return min_;
    const float pos = (horizontal ? x : y) - thumb / 2 - dragOffset_;
    return min_ + std::clamp(pos / span, 0.0f, 1.0f) * (max_ - min_);
}

void TTrackBar::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    SetIsPressedState(true);
    if (thumbPart_) {
        const gfx::PointF p = thumbPart_->AbsoluteToLocal(LocalToAbsolute({x, y}));
        if (p.x >= 0 && p.y >= 0 && p.x <= thumbPart_->Width() && p.y <= thumbPart_->Height()) {
            draggingThumb_ = true;
            const bool horizontal = orientation_ == TOrientation::orHorizontal;
            dragOffset_ = horizontal ? p.x - thumbPart_->Width() / 2 : p.y - thumbPart_->Height() / 2;
            return;
        }
    }
    pressedOnTrack_ = true;
    dragOffset_ = 0;
}

void TTrackBar::MouseMove(TShiftState shift, float x, float y) {
    TStyledControl::MouseMove(shift, x, y);
    if (draggingThumb_) SetValue(valueAt(x, y));
}

void TTrackBar::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseUp(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    SetIsPressedState(false);
    if (pressedOnTrack_ && LocalRect().contains({x, y})) SetValue(valueAt(x, y));
    if (draggingThumb_ && !tracking_ && OnChange) OnChange(this);
    draggingThumb_ = pressedOnTrack_ = false;
    dragOffset_ = 0;
}

// A drag cut short keeps the value it reached; a press on the track moves nothing.
void TTrackBar::CaptureLost() {
    SetIsPressedState(false);
    if (draggingThumb_ && !tracking_ && OnChange) OnChange(this);
    draggingThumb_ = pressedOnTrack_ = false;
    dragOffset_ = 0;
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
