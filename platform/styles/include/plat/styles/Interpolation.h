#pragma once
// How an animation's progress maps to the share of the way from its start value to its
// stop value.

#include "plat/core/EnumInfo.h"

namespace plat {

enum class TInterpolationType : unsigned char {
    itLinear, itQuadratic, itCubic, itQuartic, itQuintic, itSinusoidal, itExponential, itCircular, itElastic,
    itBack, itBounce,
};
PLAT_ENUM_NAMES(TInterpolationType, "itLinear", "itQuadratic", "itCubic", "itQuartic", "itQuintic", "itSinusoidal",
                "itExponential", "itCircular", "itElastic", "itBack", "itBounce");

// Where the curve is applied: at the start (In), at the end (Out), or both.
enum class TAnimationType : unsigned char { atIn, atOut, atInOut };
PLAT_ENUM_NAMES(TAnimationType, "atIn", "atOut", "atInOut");

namespace styles {
// `progress` in 0..1 (clamped); the result is 0 at 0 and 1 at 1, and may overshoot in
// between for itElastic and itBack.
float interpolate(TInterpolationType type, TAnimationType kind, float progress);
}  // namespace styles

}  // namespace plat
