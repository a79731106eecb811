#include "gestures/PanCoast.h"

#include <algorithm>
#include <cmath>

#include "plat/scene/TControl.h"

namespace plat {

namespace {
// Pixels a second lost each second: a quick flick glides further and longer than a slow one.
constexpr float kDeceleration = 2500;
constexpr float kLongestGlide = 0.8f;
}  // namespace

void PanCoast::Begin(TControl& clock, gfx::PointF from, gfx::PointF velocity, Step step) {
    Halt();
    from_ = point_ = from;
    velocity_ = velocity;
    step_ = std::move(step);
    const float speed = std::hypot(velocity.x, velocity.y);
    seconds_ = std::clamp(speed / kDeceleration, 1.0f / 30, kLongestGlide);
    SetDuration(seconds_);
    if (Parent() != &clock) SetParent(&clock);
    gliding_ = true;
    Start();
}

void PanCoast::Halt() {
    gliding_ = false;
    Stop();
}

void PanCoast::ApplyValue(float t) {
    if (!gliding_) return;
    // Even deceleration: the distance covered is v·T·(t − t²/2) at the share t of the glide.
    const float covered = seconds_ * (t - t * t / 2);
    point_ = {from_.x + velocity_.x * covered, from_.y + velocity_.y * covered};
    const bool resting = t >= 1;
    if (resting) gliding_ = false;
    // The step may open a modal box; copy it so a new glide begun meanwhile does not pull it away.
    const Step step = step_;
    if (step) step(point_, resting);
}

}  // namespace plat
