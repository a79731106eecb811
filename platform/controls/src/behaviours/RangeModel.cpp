/*
 * Holds a value within a range and on its steps. The setters ignore non-finite input, hold the
 * value to the range again and return whether anything changed and whether the value itself moved.
 */
#include "plat/controls/RangeModel.h"

#include <algorithm>
#include <cmath>

namespace plat {

// The viewport takes up the end of the range: 0..100 with a viewport of 30 stops at 70.
float RangeModel::MaxValue() const { return std::max(min_, max_ - viewportSize_); }

float RangeModel::Fraction() const {
    const float span = MaxValue() - min_;
    return span > 0 ? (value_ - min_) / span : 0;
}

float RangeModel::ValueAt(float fraction) const {
    return min_ + std::clamp(fraction, 0.0f, 1.0f) * (MaxValue() - min_);
}

float RangeModel::constrained(float v) const {
    v = std::clamp(v, min_, MaxValue());
    // Steps count from the minimum, and rounding can overshoot: with 1..10 and a step of 5, 10
    // rounds to 11 and is clamped back to 10.
    if (frequency_ > 0 && std::isfinite(frequency_))
        v = std::clamp(min_ + std::round((v - min_) / frequency_) * frequency_, min_, MaxValue());
    return v;
}

RangeModel::Change RangeModel::reconstrain(bool boundsChanged) {
    const float v = constrained(value_);
    const bool moved = v != value_;
    value_ = v;
    return {boundsChanged || moved, moved};
}

RangeModel::Change RangeModel::SetMin(float v) {
    if (v == min_ || !std::isfinite(v)) return {};
    min_ = v;
    if (max_ < min_) max_ = min_;
    return reconstrain(true);
}

RangeModel::Change RangeModel::SetMax(float v) {
    if (v == max_ || !std::isfinite(v)) return {};
    max_ = v;
    if (min_ > max_) min_ = max_;
    return reconstrain(true);
}

RangeModel::Change RangeModel::SetViewportSize(float v) {
    if (v == viewportSize_ || !std::isfinite(v)) return {};
    viewportSize_ = std::max(0.0f, v);
    return reconstrain(true);
}

RangeModel::Change RangeModel::SetValue(float v) {
    if (!std::isfinite(v)) return {};
    v = constrained(v);
    if (v == value_) return {};
    value_ = v;
    return {true, true};
}

}  // namespace plat
