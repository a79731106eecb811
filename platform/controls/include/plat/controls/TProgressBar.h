/*
 * Holds a value within a range, 0 to 100 at first, together with an orientation and pointers to
 * two parts of the look, a track and an indicator.
 */
#pragma once
#include "plat/controls/TOrientation.h"
#include "plat/controls/TStyledControl.h"

namespace plat {

class TProgressBar : public TStyledControl {
    PLAT_CLASS(TProgressBar)
public:
    explicit TProgressBar(TComponent* owner);

    float Min() const { return min_; }
    void SetMin(float v);
    float Max() const { return max_; }
    void SetMax(float v);
    float Value() const { return value_; }
    // Stored clamped to Min..Max.
    void SetValue(float v);
    TOrientation Orientation() const { return orientation_; }
    void SetOrientation(TOrientation o);

protected:
    void ApplyStyle() override;
    void FreeStyle() override;
    void Resized() override;

private:
    void placeIndicator();
    float min_ = 0, max_ = 100, value_ = 0;
    TOrientation orientation_ = TOrientation::orHorizontal;
    // Both parts belong to the style copy, so these pointers must not outlive it; without a look
    // they are null.
    TControl* trackPart_ = nullptr;
    TControl* indicatorPart_ = nullptr;
};

}  // namespace plat
