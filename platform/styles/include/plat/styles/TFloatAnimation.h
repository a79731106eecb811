/*
 * Adds number ends to TAnimation, which decides when and how far to move and passes that share to
 * ApplyValue.
 */
#pragma once
// Drives a number property ("Opacity", "Position.X", "Stroke.Thickness").

#include "plat/styles/TAnimation.h"

namespace plat {

class TFloatAnimation : public TAnimation {
    PLAT_CLASS(TFloatAnimation)
public:
    explicit TFloatAnimation(TComponent* owner);

    float StartValue() const { return start_; }
    void SetStartValue(float v) { start_ = v; }
    float StopValue() const { return stop_; }
    void SetStopValue(float v) { stop_ = v; }

protected:
    void ApplyValue(float t) override;
    void TakeCurrentAsStart() override;

private:
    // With only StopValue set to 1, the run spans 0 to 1.
    float start_ = 0, stop_ = 0;
};

}  // namespace plat
