/*
 * Keeps a value within a range and shows it by sizing one style part inside another. Property
 * changes, resizes and a newly applied style all end in placeIndicator, which works out the
 * geometry afresh from the stored fields. The part pointers are set in ApplyStyle and dropped in
 * FreeStyle; between styles the value still changes but nothing is placed.
 */
#include "plat/controls/TProgressBar.h"

#include <algorithm>
#include <cmath>

namespace plat {

const ClassInfo& TProgressBar::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TProgressBar>("TProgressBar", &TStyledControl::StaticClass())
            .creatable()
            .property<&TProgressBar::Min, &TProgressBar::SetMin>("Min")
            .property<&TProgressBar::Max, &TProgressBar::SetMax>("Max")
            .property<&TProgressBar::Value, &TProgressBar::SetValue>("Value")
            .property<&TProgressBar::Orientation, &TProgressBar::SetOrientation>("Orientation")
            .build();
    return info;
}

TProgressBar::TProgressBar(TComponent* owner) : TStyledControl(owner) {}

void TProgressBar::SetMin(float v) {
    if (v == min_) return;
    min_ = v;
    // The bound set last wins, which keeps min_ <= max_ as std::clamp requires. From 0..100 with
    // value 30, SetMin(120) leaves all three at 120.
    if (max_ < min_) max_ = min_;
    value_ = std::clamp(value_, min_, max_);
    placeIndicator();
}

void TProgressBar::SetMax(float v) {
    if (v == max_) return;
    max_ = v;
    if (min_ > max_) min_ = max_;
    value_ = std::clamp(value_, min_, max_);
    placeIndicator();
}

void TProgressBar::SetValue(float v) {
    // NaN passes through std::clamp and equals nothing, so it would be stored and spoil the
    // geometry.
    if (std::isnan(v)) return;
    v = std::clamp(v, min_, max_);
    if (v == value_) return;
    value_ = v;
    placeIndicator();
}

void TProgressBar::SetOrientation(TOrientation o) {
    if (o == orientation_) return;
    orientation_ = o;
    placeIndicator();
}

void TProgressBar::ApplyStyle() {
    TStyledControl::ApplyStyle();
    trackPart_ = FindStylePart("track");
    indicatorPart_ = FindStylePart("indicator");
    placeIndicator();
}

void TProgressBar::FreeStyle() {
    // Cleared before the base call, so that a later placeIndicator returns early instead of using
    // parts of the old style.
    trackPart_ = indicatorPart_ = nullptr;
    TStyledControl::FreeStyle();
}

void TProgressBar::Resized() { placeIndicator(); }

void TProgressBar::placeIndicator() {
    if (!indicatorPart_) return;
    TControl* track = trackPart_ ? trackPart_ : this;
    // An empty range counts as no progress, which avoids dividing by zero.
    const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    const TBounds& pad = *track->Padding();
    if (orientation_ == TOrientation::orHorizontal) {
        const float room = std::max(0.0f, track->Width() - pad.Left() - pad.Right());
        indicatorPart_->SetAlign(TAlignLayout::alNone);
        indicatorPart_->SetBounds(pad.Left(), pad.Top(), room * fraction, std::max(0.0f, track->Height() - pad.Top() - pad.Bottom()));
    } else {
        const float room = std::max(0.0f, track->Height() - pad.Top() - pad.Bottom());
        const float h = room * fraction;
        indicatorPart_->SetAlign(TAlignLayout::alNone);
        // Vertical bars fill from the bottom: a track 100 high with padding 5 and fraction 0.5 has
        // room 90, so h is 45 and the top is 50.
        indicatorPart_->SetBounds(pad.Left(), track->Height() - pad.Bottom() - h,
                                  std::max(0.0f, track->Width() - pad.Left() - pad.Right()), h);
    }
    Repaint();
}

}  // namespace plat
