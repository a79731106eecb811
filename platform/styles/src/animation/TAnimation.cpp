/*
 * Moves a raw progress between 0 and 1 over time and hands its eased form to ApplyValue, which
 * subclasses write to a property of the parent. Start and the state triggers both go through
 * runTowards, which registers with the scene's clock; ticks then call Advance until the run is
 * done, and finish unregisters. progress_ stays uneased, so a run turned round midway continues
 * from where it stood.
 */
#include "plat/styles/TAnimation.h"

#include <cmath>
#include <limits>

#include "plat/scene/Scene.h"
#include "plat/scene/TControl.h"

namespace plat {

const ClassInfo& TAnimation::StaticClass() {
    using A = TAnimation;
    static const ClassInfo info = ClassBuilder<A>("TAnimation", &TElement::StaticClass())
                                      .property<&A::Duration, &A::SetDuration>("Duration")
                                      .property<&A::Delay, &A::SetDelay>("Delay")
                                      .property<&A::PropertyName, &A::SetPropertyName>("PropertyName")
                                      .property<&A::Trigger, &A::SetTrigger>("Trigger")
                                      .property<&A::TriggerInverse, &A::SetTriggerInverse>("TriggerInverse")
                                      .property<&A::Inverse, &A::SetInverse>("Inverse")
                                      .property<&A::AutoReverse, &A::SetAutoReverse>("AutoReverse")
                                      .property<&A::Loop, &A::SetLoop>("Loop")
                                      .property<&A::Enabled, &A::SetEnabled>("Enabled")
                                      .property<&A::StartFromCurrent, &A::SetStartFromCurrent>("StartFromCurrent")
                                      .property<&A::Interpolation, &A::SetInterpolation>("Interpolation")
                                      .property<&A::AnimationType, &A::SetAnimationType>("AnimationType")
                                      .build();
    return info;
}

TAnimation::TAnimation(TComponent* owner) : TElement(owner) {}

// The clock holds a plain pointer to this object, so a running animation must leave it before it
// dies.
TAnimation::~TAnimation() {
    if (running_ && clock_) clock_->remove(*this);
}

void TAnimation::SetPropertyName(const std::string& path) {
    if (path == propertyName_) return;
    propertyName_ = path;
    targetResolved_ = false;
}

// The text is kept even when it does not parse; the trigger then becomes a default one and the
// reason goes to triggerError_.
void TAnimation::SetTrigger(const std::string& text) {
    triggerText_ = text;
    std::string why;
    auto parsed = styles::Trigger::parse(text, &why);
    trigger_ = parsed ? std::move(*parsed) : styles::Trigger{};
    triggerError_ = parsed ? std::string{} : why;
}

void TAnimation::SetTriggerInverse(const std::string& text) {
    triggerInverseText_ = text;
    std::string why;
    auto parsed = styles::Trigger::parse(text, &why);
    triggerInverse_ = parsed ? std::move(*parsed) : styles::Trigger{};
    triggerInverseError_ = parsed ? std::string{} : why;
}

void TAnimation::SetEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    // Stored values only take effect when a style is applied; a style book's own
    // animations never run.
    if (!e && running_) Stop();
}

// The lookup result is cached even when nothing was found; a new property name or parent makes the
// next call look again.
const PropertyRef& TAnimation::Target() {
    if (!targetResolved_) {
        target_ = Parent() && !propertyName_.empty() ? findProperty(*Parent(), propertyName_) : PropertyRef{};
        targetResolved_ = true;
    }
    return target_;
}

void TAnimation::ParentChanged() {
    TElement::ParentChanged();
    targetResolved_ = false;
    // The run is registered with the clock of the scene it started in, so it does not carry over
    // to the new parent.
    if (running_) Stop();
}

// --- running --------------------------------------------------------------------------

bool TAnimation::canTween() const {
    // Written as a negation so that NaN is refused too.
    if (!(duration_ > 0) || !std::isfinite(duration_)) return false;
    auto* part = dynamic_cast<const TControl*>(Parent());
    return part && part->Scene() && part->Scene()->Animations() && part->IsShown();
}

void TAnimation::Start() {
    progress_ = inverse_ ? 1.0f : 0.0f;
    runTowards(inverse_ ? 0.0f : 1.0f);
}

void TAnimation::Stop() {
    if (!running_) return;
    finish();
}

void TAnimation::runTowards(float goal) {
    // Only a run from the very start takes the current value; one resumed midway keeps its start
    // value, or the blend would jump.
    if (startFromCurrent_ && goal == 1 && progress_ == 0) TakeCurrentAsStart();
    if (!canTween()) {
        Stop();
        // Without a clock the run is over at once: where it would come to rest.
        jumpTo(autoReverse_ && !loop_ ? 1 - goal : goal);
        return;
    }
    const auto* part = static_cast<const TControl*>(Parent());
    const double now = part->Scene()->SceneTime();
    const float delay = std::isfinite(delay_) && delay_ > 0 ? delay_ : 0.0f;
    // A run already under way is only redirected from here; it stays registered and is not added
    // twice.
    origin_ = progress_;
    goal_ = goal;
    begin_ = now + delay;
    lastUpdate_ = now;
    if (!running_) {
        running_ = true;
        clock_ = part->Scene()->Animations();
        clock_->add(*this);
    }
    // Shown at once, so the starting value is visible during the delay as well.
    show(progress_);
}

void TAnimation::jumpTo(float progress) {
    progress_ = progress;
    show(progress);
}

void TAnimation::show(float progress) { ApplyValue(styles::interpolate(interpolation_, animationType_, progress)); }

double TAnimation::NextDue() const {
    if (!running_) return std::numeric_limits<double>::infinity();
    // During the delay the next tick is wanted only when it ends, not every frame.
    if (lastUpdate_ < begin_) return begin_;
    return lastUpdate_ + AnimationClock::kFrameInterval;
}

bool TAnimation::Advance(double now) {
    if (!running_) return false;
    if (now < begin_) return true;
    // A duration changed to nothing while running ends the run where it was going.
    if (!(duration_ > 0)) {
        jumpTo(autoReverse_ && !loop_ ? 1 - goal_ : goal_);
        finish();
        return false;
    }
    lastUpdate_ = now;
    // In 32-bit floats like the values: a run of "0.2" seconds ends when 0.2 have passed.
    const float d = duration_;
    const float elapsed = static_cast<float>(now - begin_);
    const float dir = goal_ >= 0.5f ? 1.0f : -1.0f;
    // Duration is the time for the whole 0 to 1 range, so a partial run is shorter: from 0.25 to 1
    // with d = 2 takes 1.5 seconds, and after 0.5 seconds p is 0.5.
    const float firstLeg = std::fabs(goal_ - origin_) * d;
    const float back = 1.0f - goal_;  // the end opposite the goal
    float p = goal_;
    bool done = false;
    if (elapsed < firstLeg) {
        p = origin_ + dir * elapsed / d;
    } else {
        const float rest = elapsed - firstLeg;
        if (!autoReverse_ && !loop_) {
            done = true;
        } else if (!loop_) {
            // Out to the goal, then all the way back.
            if (rest < d) p = goal_ - dir * rest / d;
            else p = back, done = true;
        } else if (!autoReverse_) {
            // A plain loop jumps to the far end and repeats in the same direction: goal 1, d = 2,
            // rest = 2.5 gives 0.25.
            p = back + dir * std::fmod(rest, d) / d;
        } else {
            // One cycle is a leg back and a leg out: goal 1, d = 2, rest = 3 is halfway through
            // the leg out, so p is 0.5.
            const float c = std::fmod(rest, 2 * d);
            p = c < d ? goal_ - dir * c / d : back + dir * (c - d) / d;
        }
    }
    // Rounding in the divisions must not push progress past its ends.
    progress_ = std::fmin(1.0f, std::fmax(0.0f, p));
    show(progress_);
    if (done) finish();
    return !done;
}

void TAnimation::finish() {
    running_ = false;
    if (clock_) clock_->remove(*this);
    clock_ = nullptr;
}

// --- triggers -------------------------------------------------------------------------

// A control that asks for no focus effect plays no focus animation either.
bool TAnimation::fires(const styles::Trigger& trigger, const TControl& states) {
    if (trigger.names(ControlState::Focused) && states.DisableFocusEffect()) return false;
    return trigger.matches(states);
}

void TAnimation::StyleApplied(const TControl& states) {
    if (trigger_.empty() && triggerInverse_.empty()) {
        if (enabled_) Start();
        return;
    }
    // With triggers, a fresh style shows the state the control is already in without playing
    // towards it. A run still going would overwrite the jump on its next tick. If both fire, the
    // forward end is written last and stays.
    Stop();
    if (fires(triggerInverse_, states)) jumpTo(0);
    if (fires(trigger_, states)) jumpTo(1);
}

// Only a trigger that names the changed state is tested, so an unrelated change does not restart a
// run whose trigger still matches.
void TAnimation::StateChanged(const TControl& states, ControlState changed) {
    // The inverse first, so that with both matching the forward run wins.
    if (triggerInverse_.names(changed) && fires(triggerInverse_, states)) runTowards(0);
    if (trigger_.names(changed) && fires(trigger_, states)) runTowards(1);
}

}  // namespace plat
