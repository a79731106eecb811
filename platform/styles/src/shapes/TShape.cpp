/*
 * Holds the fill and stroke that derived shapes draw with, and works out the rectangle they draw
 * in.
 */
#include "plat/styles/TShape.h"

namespace plat {

const ClassInfo& TShape::StaticClass() {
    static const ClassInfo info = ClassBuilder<TShape>("TShape", &TControl::StaticClass())
                                      .object<&TShape::Fill>("Fill")
                                      .object<&TShape::Stroke>("Stroke")
                                      .build();
    return info;
}

TShape::TShape(TComponent* owner)
    : TControl(owner),
      fill_(TBrushKind::bkSolid, 0xFFFFFFFF),
      stroke_(TBrushKind::bkSolid, 0xFF000000) {
    SetHitTest(false);
    fill_.OnChange = [this] { Changed(); };
    stroke_.OnChange = [this] { Changed(); };
}

gfx::RectF TShape::ShapeRect() const {
    gfx::RectF r = LocalRect();
    if (stroke_.Kind() == TBrushKind::bkNone) return r;
    const float half = stroke_.Thickness() / 2;
    // Negated so that a NaN thickness leaves the rectangle whole, as zero does.
    if (!(half > 0)) return r;
    // Each edge moves in by half the thickness: 4 turns 100 by 40 into 96 by 36.
    return r.inflated(-half, -half);
}

}  // namespace plat
