/*
 * Blends the four edges of a rectangle separately and writes them to the bounds object the target
 * property holds, in one Set call.
 */
#include "plat/styles/TRectAnimation.h"

namespace plat {

const ClassInfo& TRectAnimation::StaticClass() {
    static const ClassInfo info = ClassBuilder<TRectAnimation>("TRectAnimation", &TAnimation::StaticClass())
                                      .creatable()
                                      .object<&TRectAnimation::StartValue>("StartValue")
                                      .object<&TRectAnimation::StopValue>("StopValue")
                                      .build();
    return info;
}

TRectAnimation::TRectAnimation(TComponent* owner)
    : TAnimation(owner) {}

TRectAnimation::~TRectAnimation() = default;

// Null when the property holds no object or one that is not a TBounds; the callers then leave
// everything as it was.
TBounds* TRectAnimation::targetBounds() { return dynamic_cast<TBounds*>(Target().getObject()); }

void TRectAnimation::ApplyValue(float t) {
    TBounds* target = targetBounds();
    if (!target) return;
    // Exact at both ends; an overshooting t carries an edge past its stop value.
    auto mix = [t](float a, float b) { return t == 0 ? a : t == 1 ? b : a + (b - a) * t; };
    target->Set(mix(start_.Left(), stop_.Left()), mix(start_.Top(), stop_.Top()),
                mix(start_.Right(), stop_.Right()), mix(start_.Bottom(), stop_.Bottom()));
}

// Copies the edges, so start_ stays fixed while the run changes the target.
void TRectAnimation::TakeCurrentAsStart() {
    if (const TBounds* target = targetBounds())
        start_.Set(target->Left(), target->Top(), target->Right(), target->Bottom());
}

}  // namespace plat
