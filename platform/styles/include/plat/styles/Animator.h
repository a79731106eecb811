#pragma once
// Knows the running animations and moves them along the scene clock. The run loop asks
// whether anything runs and when it is next due, and ticks it; tests drive it from the
// headless host's virtual clock.

#include <cstddef>
#include <vector>

namespace plat {
class TAnimation;
}

namespace plat::styles {

class Animator {
public:
    // The one animator of the process; lives for the whole run.
    static Animator& instance();

    static constexpr double kFrameInterval = 1.0 / 60;

    bool hasRunning() const { return count_ > 0; }
    // The earliest scene time at which a running animation changes its value; +infinity
    // when none runs.
    double nextDue() const;
    // Moves every running animation to `now`; the finished ones leave.
    void tick(double now);

    // Animations join when they start and leave when they stop or are destroyed.
    void add(TAnimation& animation);
    void remove(TAnimation& animation);

private:
    Animator() = default;

    std::vector<TAnimation*> running_;  // null where one left during a tick
    std::size_t count_ = 0;
    bool ticking_ = false;
};

}  // namespace plat::styles
