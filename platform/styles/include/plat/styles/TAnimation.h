#pragma once
// The base of style animations. An animation drives the property of its parent named by
// PropertyName between a start and a stop value over Duration seconds on the scene clock.
// Triggered by the wearing control's states: Trigger matching runs towards the stop value,
// TriggerInverse matching runs back towards the start value, each from wherever the value
// stands, so a run cut short turns back smoothly.
//
// A control that is not shown, or not in a window, gets the end value at once: nothing
// tweens before it is on screen.

#include <string>

#include "plat/core/PropertyPath.h"
#include "plat/core/TElement.h"
#include "plat/scene/AnimationClock.h"
#include "plat/styles/ITriggered.h"
#include "plat/styles/Interpolation.h"
#include "plat/styles/Trigger.h"

namespace plat {

class TControl;

class TAnimation : public TElement, public styles::ITriggered, public IAnimated {
    PLAT_CLASS(TAnimation)
public:
    explicit TAnimation(TComponent* owner);
    ~TAnimation() override;

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }
    const std::string& PropertyName() const { return propertyName_; }
    void SetPropertyName(const std::string& path);
    const std::string& Trigger() const { return triggerText_; }
    void SetTrigger(const std::string& text);
    const std::string& TriggerInverse() const { return triggerInverseText_; }
    void SetTriggerInverse(const std::string& text);
    // The reason a trigger text was not taken (it then never fires); empty when both are fine.
    const std::string& TriggerError() const {
        return triggerError_.empty() ? triggerInverseError_ : triggerError_;
    }
    bool Inverse() const { return inverse_; }
    void SetInverse(bool i) { inverse_ = i; }
    bool AutoReverse() const { return autoReverse_; }
    void SetAutoReverse(bool a) { autoReverse_ = a; }
    bool Loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    // An animation without triggers runs from the moment its style is applied while enabled.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool StartFromCurrent() const { return startFromCurrent_; }
    void SetStartFromCurrent(bool s) { startFromCurrent_ = s; }
    TInterpolationType Interpolation() const { return interpolation_; }
    void SetInterpolation(TInterpolationType t) { interpolation_ = t; }
    TAnimationType AnimationType() const { return animationType_; }
    void SetAnimationType(TAnimationType t) { animationType_ = t; }

    // A run from the beginning: start to stop, or stop to start when Inverse.
    void Start();
    // Ends the run where the value stands.
    void Stop();
    bool Running() const { return running_; }
    // Where the value stands between the start value (0) and the stop value (1).
    float Progress() const { return progress_; }

    // The scene time at which the value next changes (for the clock).
    double NextDue() const override;
    // Moves the value to where it is at `now`. False once the run is over.
    bool Advance(double now) override;

    void StyleApplied(const TControl& states) override;
    StateBits WatchedStates() const override { return trigger_.states() | triggerInverse_.states(); }
    void StateChanged(const TControl& states, ControlState changed) override;

protected:
    // Sets the driven property to the share `t` of the way from start to stop value.
    virtual void ApplyValue(float t) = 0;
    // Takes the property's current value as the start value (StartFromCurrent).
    virtual void TakeCurrentAsStart() {}
    // The driven property on the parent; empty when the path names nothing there.
    const PropertyRef& Target();
    void ParentChanged() override;

private:
    void runTowards(float target);
    void jumpTo(float progress);
    bool canTween() const;
    static bool fires(const styles::Trigger& trigger, const TControl& states);
    void show(float progress);
    void finish();

    float duration_ = 0.2f, delay_ = 0;
    std::string propertyName_;
    std::string triggerText_, triggerInverseText_, triggerError_, triggerInverseError_;
    styles::Trigger trigger_, triggerInverse_;
    bool inverse_ = false, autoReverse_ = false, loop_ = false, enabled_ = false, startFromCurrent_ = false;
    TInterpolationType interpolation_ = TInterpolationType::itLinear;
    TAnimationType animationType_ = TAnimationType::atIn;

    PropertyRef target_;
    bool targetResolved_ = false;

    bool running_ = false;
    AnimationClock* clock_ = nullptr;  // the one it runs on while running
    double begin_ = 0, lastUpdate_ = 0;
    float origin_ = 0, goal_ = 1;
    float progress_ = 0;
};

}  // namespace plat
