#pragma once
// A value between Min and Max, the state of every control that shows one (progress bar,
// track bar, track, scroll bar). With a ViewportSize the value stands for the start of a
// visible share and runs from Min to Max - ViewportSize; with a Frequency it snaps to
// Min + k × Frequency. Non-finite numbers are refused; Min above Max pulls Max along and
// the other way round; Value is kept inside whatever changes. Each setter says whether it
// changed anything, and the value's moving is told apart, so that a control repaints,
// or raises its event, only when it must.

namespace plat {

class RangeModel {
public:
    float Min() const { return min_; }
    float Max() const { return max_; }
    float Value() const { return value_; }
    float ViewportSize() const { return viewportSize_; }
    float Frequency() const { return frequency_; }
    // The largest Value: Max less the viewport, never below Min.
    float MaxValue() const;
    // Where Value stands from Min (0) to MaxValue (1); 0 when they are one.
    float Fraction() const;
    // The value at a fraction of the way from Min to MaxValue (clamped to 0..1).
    float ValueAt(float fraction) const;

    struct Change {
        bool any = false;    // a bound, the viewport or the value
        bool value = false;  // the value itself
    };
    Change SetMin(float v);
    Change SetMax(float v);
    Change SetViewportSize(float v);
    Change SetValue(float v);
    // Later values snap to it; 0 or less, or not finite: no snapping.
    void SetFrequency(float f) { frequency_ = f; }

private:
    float constrained(float v) const;
    Change reconstrain(bool boundsChanged);

    float min_ = 0, max_ = 100, value_ = 0, viewportSize_ = 0, frequency_ = 0;
};

}  // namespace plat
