#pragma once
#include "plat/controls/TRangeControl.h"

namespace plat {

class TProgressBar : public TRangeControl {
    PLAT_CLASS(TProgressBar)
public:
    explicit TProgressBar(TComponent* owner);

    const LookContract& LookParts() const override;

protected:
    void ApplyStyle() override { PlaceParts(); }
    // The indicator's length is the value's share of the track.
    void PlaceParts() override;

private:
    TControl* trackPart_ = nullptr;
    TControl* indicatorPart_ = nullptr;
};

}  // namespace plat
