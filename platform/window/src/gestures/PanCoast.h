#pragma once
// The glide of a pan after the finger lifts: the point keeps moving in the direction of the
// release, slowing evenly to rest, on the window's animation clock.

#include <functional>

#include "plat/graphics/Geometry.h"
#include "plat/styles/TAnimation.h"

namespace plat {

class TControl;

class PanCoast final : public TAnimation {
public:
    // Called each frame with the glide's point and whether it has come to rest.
    using Step = std::function<void(gfx::PointF point, bool resting)>;

    PanCoast() : TAnimation(nullptr) {}

    // Glides from `from` with `velocity` (pixels a second), ticking on `clock`'s window.
    void Begin(TControl& clock, gfx::PointF from, gfx::PointF velocity, Step step);
    // Stops where it is, without a last step.
    void Halt();
    bool Gliding() const { return gliding_; }
    gfx::PointF Point() const { return point_; }

protected:
    void ApplyValue(float t) override;

private:
    gfx::PointF from_, velocity_, point_;
    float seconds_ = 0;
    bool gliding_ = false;
    Step step_;
};

}  // namespace plat
