/*
 * Blends linearly between two floats and writes the result to the target property. On curves that
 * overshoot, t leaves 0 to 1 and so does the value: 10 to 20 at t = -0.1 gives 9.
 */
#include "plat/styles/TFloatAnimation.h"

namespace plat {

const ClassInfo& TFloatAnimation::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TFloatAnimation>("TFloatAnimation", &TAnimation::StaticClass())
            .creatable()
            .property<&TFloatAnimation::StartValue, &TFloatAnimation::SetStartValue>("StartValue")
            .property<&TFloatAnimation::StopValue, &TFloatAnimation::SetStopValue>("StopValue")
            .build();
    return info;
}

TFloatAnimation::TFloatAnimation(TComponent* owner) : TAnimation(owner) {}

void TFloatAnimation::ApplyValue(float t) {
    // The ends exactly, whatever rounding the blend would give.
    const float v = t == 0 ? start_ : t == 1 ? stop_ : start_ + (stop_ - start_) * t;
    Target().setFloat(v);
}

// Without a readable float the old start value remains.
void TFloatAnimation::TakeCurrentAsStart() {
    if (auto v = Target().getFloat()) start_ = *v;
}

}  // namespace plat
