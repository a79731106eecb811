#pragma once
// Drives a gradient property ("Fill.Gradient") stop by stop between two gradients.

#include <memory>

#include "plat/styles/TAnimation.h"
#include "plat/styles/TGradient.h"

namespace plat {

class TGradientAnimation : public TAnimation {
    PLAT_CLASS(TGradientAnimation)
public:
    explicit TGradientAnimation(TComponent* owner);
    ~TGradientAnimation() override;

    TGradient* StartValue() const { return &start_; }
    TGradient* StopValue() const { return &stop_; }

protected:
    // Stops pair up by position; the shorter list decides how many the target gets.
    void ApplyValue(float t) override;
    void TakeCurrentAsStart() override;

private:
    TGradient* targetGradient();

    mutable TGradient start_, stop_;  // mutable: the const accessors hand them out
};

}  // namespace plat
