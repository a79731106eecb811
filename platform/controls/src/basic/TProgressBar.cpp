#include "plat/controls/TProgressBar.h"

#include <algorithm>

namespace plat {

const ClassInfo& TProgressBar::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TProgressBar>("TProgressBar", &TRangeControl::StaticClass()).creatable().build();
    return info;
}

TProgressBar::TProgressBar(TComponent* owner) : TRangeControl(owner) {}

void TProgressBar::ApplyStyle() {
    TStyledControl::ApplyStyle();
    trackPart_ = FindStylePart("track");
    indicatorPart_ = FindStylePart("indicator");
    PlaceParts();
}

void TProgressBar::FreeStyle() {
    trackPart_ = indicatorPart_ = nullptr;
    TStyledControl::FreeStyle();
}

void TProgressBar::PlaceParts() {
    if (!indicatorPart_) return;
    TControl* track = trackPart_ ? trackPart_ : this;
    const float fraction = Range().Fraction();
    const TBounds& pad = *track->Padding();
    if (Horizontal()) {
        const float room = std::max(0.0f, track->Width() - pad.Left() - pad.Right());
        indicatorPart_->SetAlign(TAlignLayout::alNone);
        indicatorPart_->SetBounds(pad.Left(), pad.Top(), room * fraction, std::max(0.0f, track->Height() - pad.Top() - pad.Bottom()));
    } else {
        const float room = std::max(0.0f, track->Height() - pad.Top() - pad.Bottom());
        const float h = room * fraction;
        indicatorPart_->SetAlign(TAlignLayout::alNone);
        indicatorPart_->SetBounds(pad.Left(), track->Height() - pad.Bottom() - h,
                                  std::max(0.0f, track->Width() - pad.Left() - pad.Right()), h);
    }
    Repaint();
}

}  // namespace plat
