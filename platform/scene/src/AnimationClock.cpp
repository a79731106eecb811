#include "plat/scene/AnimationClock.h"

#include <algorithm>
#include <limits>

namespace plat {

void AnimationClock::add(IAnimated& animation) {
    if (std::find(running_.begin(), running_.end(), &animation) != running_.end()) return;
    running_.push_back(&animation);
    ++count_;
}

void AnimationClock::remove(IAnimated& animation) {
    auto it = std::find(running_.begin(), running_.end(), &animation);
    if (it == running_.end()) return;
    --count_;
    if (ticking_) *it = nullptr;
    else running_.erase(it);
}

double AnimationClock::nextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const IAnimated* a : running_)
        if (a) due = std::min(due, a->NextDue());
    return due;
}

void AnimationClock::tick(double now) {
    if (ticking_) return;
    ticking_ = true;
    auto leave = [this](std::size_t i) {
        running_[i] = nullptr;
        --count_;
    };
    // By index: values set here may start further animations, which join at the end. One
    // that throws leaves the run, so a broken value is reported once, not every frame.
    std::size_t i = 0;
    try {
        for (; i < running_.size(); ++i)
            if (IAnimated* a = running_[i]; a && !a->Advance(now) && running_[i] == a) leave(i);
    } catch (...) {
        if (running_[i]) leave(i);
        ticking_ = false;
        running_.erase(std::remove(running_.begin(), running_.end(), nullptr), running_.end());
        throw;
    }
    ticking_ = false;
    running_.erase(std::remove(running_.begin(), running_.end(), nullptr), running_.end());
}

}  // namespace plat
