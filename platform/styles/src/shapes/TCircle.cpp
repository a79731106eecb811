/*
 * Draws the largest circle that fits the shape rectangle, centred in it: a box 100 by 60 gives a
 * circle 60 across, from x = 20 to x = 80. The stroke is drawn after the fill and lies on top.
 */
#include "plat/styles/TCircle.h"

#include <algorithm>

namespace plat {

const ClassInfo& TCircle::StaticClass() {
    static const ClassInfo info = ClassBuilder<TCircle>("TCircle", &TShape::StaticClass()).creatable().build();
    return info;
}

TCircle::TCircle(TComponent* owner) : TShape(owner) {}

void TCircle::Paint(gfx::Canvas& canvas) {
    const gfx::RectF box = ShapeRect();
    const float side = std::min(box.width(), box.height());
    const gfx::PointF c = box.center();
    const gfx::RectF r{c.x - side / 2, c.y - side / 2, c.x + side / 2, c.y + side / 2};
    if (HasFill()) canvas.fillEllipse(r, Fill()->ToGfx());
    if (HasStroke()) canvas.strokeEllipse(r, Stroke()->ToGfx(), Stroke()->Style());
}

}  // namespace plat
