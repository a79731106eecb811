#pragma once
// The running animations of one application, moved along its clock. The run loop asks
// whether anything runs and when it is next due, and ticks it; a window hands its clock to
// the animations of its controls' looks. Tests drive it from the headless host's virtual
// clock.

#include <cstddef>
#include <vector>

namespace plat {

// Something that changes over time while it runs.
class IAnimated {
public:
    // The clock time at which the value next changes.
    virtual double NextDue() const = 0;
    // Moves the value to where it is at `now`; false once the run is over.
    virtual bool Advance(double now) = 0;

protected:
    ~IAnimated() = default;
};

class AnimationClock {
public:
    static constexpr double kFrameInterval = 1.0 / 60;

    AnimationClock() = default;
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    bool hasRunning() const { return count_ > 0; }
    // The earliest time at which a running animation changes its value; +infinity when
    // none runs.
    double nextDue() const;
    // Moves every running animation to `now`; the finished ones leave.
    void tick(double now);

    // Animations join when they start and leave when they stop or are destroyed.
    void add(IAnimated& animation);
    void remove(IAnimated& animation);

private:
    std::vector<IAnimated*> running_;  // null where one left during a tick
    std::size_t count_ = 0;
    bool ticking_ = false;
};

}  // namespace plat
