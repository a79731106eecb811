/*
 * Blends between two colours and writes the result to the target property, as the colour form of
 * TAnimation's ApplyValue step.
 */
#include "plat/styles/TColorAnimation.h"

#include "plat/graphics/Color.h"

namespace plat {

const ClassInfo& TColorAnimation::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TColorAnimation>("TColorAnimation", &TAnimation::StaticClass())
            .creatable()
            .color<&TColorAnimation::StartValue, &TColorAnimation::SetStartValue>("StartValue")
            .color<&TColorAnimation::StopValue, &TColorAnimation::SetStopValue>("StopValue")
            .build();
    return info;
}

TColorAnimation::TColorAnimation(TComponent* owner) : TAnimation(owner) {}

void TColorAnimation::ApplyValue(float t) { Target().setColor(gfx::interpolateColor(start_, stop_, t)); }

// If the target yields no colour, the configured start value stays in place.
void TColorAnimation::TakeCurrentAsStart() {
    if (auto c = Target().getColor()) start_ = *c;
}

}  // namespace plat
