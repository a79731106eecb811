/*
 * Blends two gradients point by point, along with their start and stop positions, and writes into
 * the gradient object the target property holds. The target is changed in place, never replaced.
 */
#include "plat/styles/TGradientAnimation.h"

#include <algorithm>

#include "plat/graphics/Color.h"

namespace plat {

const ClassInfo& TGradientAnimation::StaticClass() {
    static const ClassInfo info = ClassBuilder<TGradientAnimation>("TGradientAnimation", &TAnimation::StaticClass())
                                      .creatable()
                                      .object<&TGradientAnimation::StartValue>("StartValue")
                                      .object<&TGradientAnimation::StopValue>("StopValue")
                                      .build();
    return info;
}

TGradientAnimation::TGradientAnimation(TComponent* owner)
    : TAnimation(owner) {}

TGradientAnimation::~TGradientAnimation() = default;

// Null when the property holds no object or one of another type; both callers then do nothing.
TGradient* TGradientAnimation::targetGradient() { return dynamic_cast<TGradient*>(Target().getObject()); }

void TGradientAnimation::ApplyValue(float t) {
    TGradient* target = targetGradient();
    if (!target) return;
    // Points pair up by index and surplus ones are dropped: three against two shows two, and an
    // empty side leaves the target without points.
    const int n = std::min(start_.PointCount(), stop_.PointCount());
    // Points are rebuilt only when the count differs, so later frames reuse them.
    if (target->PointCount() != n) {
        target->ClearPoints();
        for (int i = 0; i < n; ++i) target->AddPoint();
    }
    // The ends are returned as they are, free of rounding.
    auto mix = [t](float a, float b) { return t == 0 ? a : t == 1 ? b : a + (b - a) * t; };
    for (int i = 0; i < n; ++i) {
        const TGradientPoint& a = *start_.Point(i);
        const TGradientPoint& b = *stop_.Point(i);
        target->Point(i)->SetColor(gfx::interpolateColor(a.Color(), b.Color(), t));
        target->Point(i)->SetOffset(mix(a.Offset(), b.Offset()));
    }
    target->StartPosition()->SetPoint({mix(start_.StartPosition()->X(), stop_.StartPosition()->X()),
                                       mix(start_.StartPosition()->Y(), stop_.StartPosition()->Y())});
    target->StopPosition()->SetPoint({mix(start_.StopPosition()->X(), stop_.StopPosition()->X()),
                                      mix(start_.StopPosition()->Y(), stop_.StopPosition()->Y())});
}

void TGradientAnimation::TakeCurrentAsStart() {
    const TGradient* target = targetGradient();
    if (!target) return;
    // Copied point by point, because the run goes on to overwrite the target and start_ must not
    // change with it. Its point count becomes the target's, which can change how many points the
    // blend uses.
    start_.ClearPoints();
    for (int i = 0; i < target->PointCount(); ++i) {
        TGradientPoint* p = start_.AddPoint();
        p->SetColor(target->Point(i)->Color());
        p->SetOffset(target->Point(i)->Offset());
    }
    start_.StartPosition()->SetPoint(target->StartPosition()->Point());
    start_.StopPosition()->SetPoint(target->StopPosition()->Point());
}

}  // namespace plat
