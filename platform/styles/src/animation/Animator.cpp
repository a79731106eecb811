#include "plat/styles/Animator.h"

#include <algorithm>
#include <limits>

#include "plat/styles/TAnimation.h"

namespace plat::styles {

Animator& Animator::instance() {
    // Never destroyed: animations may leave while other statics are torn down at exit.
    static Animator* animator = new Animator;
    return *animator;
}

void Animator::add(TAnimation& animation) {
    if (std::find(running_.begin(), running_.end(), &animation) != running_.end()) return;
    running_.push_back(&animation);
    ++count_;
}

void Animator::remove(TAnimation& animation) {
    auto it = std::find(running_.begin(), running_.end(), &animation);
    if (it == running_.end()) return;
    --count_;
    if (ticking_) *it = nullptr;
    else running_.erase(it);
}

double Animator::nextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const TAnimation* a : running_)
        if (a) due = std::min(due, a->NextDue());
    return due;
}

void Animator::tick(double now) {
    if (ticking_) return;
    ticking_ = true;
    // By index: values set here may start further animations, which join at the end.
    for (std::size_t i = 0; i < running_.size(); ++i)
        if (TAnimation* a = running_[i]) a->Advance(now);
    ticking_ = false;
    running_.erase(std::remove(running_.begin(), running_.end(), nullptr), running_.end());
}

}  // namespace plat::styles
