/*
 * Draws a rectangle with its chosen corners rounded as far as its size allows, working out the
 * radius on each paint so that it follows the control's size.
 */
#include "plat/styles/TRoundRect.h"

#include <algorithm>

namespace plat {

const ClassInfo& TRoundRect::StaticClass() {
    static const ClassInfo info = ClassBuilder<TRoundRect>("TRoundRect", &TShape::StaticClass())
                                      .creatable()
                                      .property<&TRoundRect::Corners, &TRoundRect::SetCorners>("Corners")
                                      .build();
    return info;
}

TRoundRect::TRoundRect(TComponent* owner) : TShape(owner) {}

void TRoundRect::SetCorners(TCorners c) {
    if (c == corners_) return;
    corners_ = c;
    Changed();
}

void TRoundRect::Paint(gfx::Canvas& canvas) {
    const gfx::RectF r = ShapeRect();
    // Half the shorter side is the largest radius that fits: a 100 by 40 rectangle gets 20.
    const float radius = std::min(r.width(), r.height()) / 2;
    // The cast needs both types to give each corner the same bit.
    const auto corners = static_cast<gfx::Corners>(corners_.bits() & 15u);
    if (HasFill()) canvas.fillRect(r, radius, radius, corners, Fill()->ToGfx());
    if (HasStroke())
        canvas.strokeRect(r, radius, radius, corners, gfx::Sides::All, Stroke()->ToGfx(), Stroke()->Style());
}

}  // namespace plat
