/*
 * Shows how far a range has got by sizing an indicator part inside its look. The look supplies the
 * parts, and PlaceParts turns the range's fraction into the indicator's bounds, growing from the
 * left when horizontal and from the bottom when vertical.
 */
#include "plat/controls/TProgressBar.h"

#include <algorithm>

namespace plat {

const ClassInfo& TProgressBar::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TProgressBar>("TProgressBar", &TRangeControl::StaticClass()).creatable().build();
    return info;
}

TProgressBar::TProgressBar(TComponent* owner) : TRangeControl(owner) {}

// Without a "track" the indicator runs along the whole bar.
const LookContract& TProgressBar::LookParts() const {
    static const LookContract parts = LookContract::Of<TProgressBar>()
                                          .part<&TProgressBar::trackPart_>("track", PartNeed::Optional)
                                          .part<&TProgressBar::indicatorPart_>("indicator", PartNeed::Required)
                                          .build();
    return parts;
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
        // The top edge moves up as the bar fills: in a track 100 high with padding 2 above and
        // below, a fraction of 0.25 gives a height of 24 and a top of 74, so the indicator ends at
        // 98.
        indicatorPart_->SetBounds(pad.Left(), track->Height() - pad.Bottom() - h,
                                  std::max(0.0f, track->Width() - pad.Left() - pad.Right()), h);
    }
    Repaint();
}

}  // namespace plat
