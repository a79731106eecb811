/*
 * Draws an ellipse that takes up the whole shape rectangle, whatever its proportions. The fill
 * comes first, so the stroke stays visible over it.
 */
#include "plat/styles/TEllipse.h"

namespace plat {

const ClassInfo& TEllipse::StaticClass() {
    static const ClassInfo info = ClassBuilder<TEllipse>("TEllipse", &TShape::StaticClass()).creatable().build();
    return info;
}

TEllipse::TEllipse(TComponent* owner) : TShape(owner) {}

void TEllipse::Paint(gfx::Canvas& canvas) {
    const gfx::RectF r = ShapeRect();
    if (HasFill()) canvas.fillEllipse(r, Fill()->ToGfx());
    if (HasStroke()) canvas.strokeEllipse(r, Stroke()->ToGfx(), Stroke()->Style());
}

}  // namespace plat
