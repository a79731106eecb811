/*
 * Turns linear progress into an eased blend factor. Only the "in" form of each curve is written
 * out: the "out" form is 1 - f(1 - t), and the in-out form joins a half-size "in" to a half-size
 * "out" at 0.5. Elastic and back curves leave the 0 to 1 range on the way, so blends fed by them
 * overshoot.
 */
#include "plat/styles/Interpolation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plat::styles {

namespace {

// Four parabolas of the same width factor, each shifted so that neighbours meet at 1: at t = 1/d
// the first gives 1 and the second 0.25 + 0.75.
float bounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The "in" form of each curve: slow at the start.
float easeIn(TInterpolationType type, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (type) {
        case TInterpolationType::itLinear: return t;
        case TInterpolationType::itQuadratic: return t * t;
        case TInterpolationType::itCubic: return t * t * t;
        case TInterpolationType::itQuartic: return t * t * t * t;
        case TInterpolationType::itQuintic: return t * t * t * t * t;
        case TInterpolationType::itSinusoidal: return 1 - std::cos(t * pi / 2);
        // The power alone would give about 0.001 at 0, not 0.
        case TInterpolationType::itExponential: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case TInterpolationType::itCircular: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case TInterpolationType::itElastic: {
            if (t <= 0 || t >= 1) return t;
            constexpr float period = 0.3f, shift = period / 4;
            return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * pi / period);
        }
        case TInterpolationType::itBack: {
            constexpr float s = 1.70158f;
            return t * t * ((s + 1) * t - s);
        }
        case TInterpolationType::itBounce: return 1 - bounceOut(1 - t);
    }
    return t;
}

}  // namespace

float interpolate(TInterpolationType type, TAnimationType kind, float progress) {
    const float t = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    // Exact ends let the animations land on their start and stop values without rounding.
    if (t == 0 || t == 1) return t;
    switch (kind) {
        case TAnimationType::atIn: return easeIn(type, t);
        // Cubic at 0.5 gives 1 - 0.125 = 0.875.
        case TAnimationType::atOut: return 1 - easeIn(type, 1 - t);
        case TAnimationType::atInOut:
            return t < 0.5f ? easeIn(type, 2 * t) / 2 : 1 - easeIn(type, 2 - 2 * t) / 2;
    }
    return t;
}

}  // namespace plat::styles
