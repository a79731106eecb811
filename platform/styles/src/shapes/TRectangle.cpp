/*
 * Paints a rectangle with optional round corners and a stroke on chosen sides. The setters skip
 * equal values and otherwise call Changed. Paint passes the corner and side sets to the canvas as
 * raw bits, which relies on both libraries numbering them alike.
 */
#include "plat/styles/TRectangle.h"

namespace plat {

// Paint casts these sets straight to the gfx flags. If a value moves on either side, the build
// stops here; otherwise the wrong corner or side would be drawn without any error.
static_assert(TCorners{TCorner::crTopLeft}.bits() == static_cast<unsigned>(gfx::Corners::TopLeft));
static_assert(TCorners{TCorner::crTopRight}.bits() == static_cast<unsigned>(gfx::Corners::TopRight));
static_assert(TCorners{TCorner::crBottomLeft}.bits() == static_cast<unsigned>(gfx::Corners::BottomLeft));
static_assert(TCorners{TCorner::crBottomRight}.bits() == static_cast<unsigned>(gfx::Corners::BottomRight));
static_assert(TSides{TSide::sdTop}.bits() == static_cast<unsigned>(gfx::Sides::Top));
static_assert(TSides{TSide::sdLeft}.bits() == static_cast<unsigned>(gfx::Sides::Left));
static_assert(TSides{TSide::sdBottom}.bits() == static_cast<unsigned>(gfx::Sides::Bottom));
static_assert(TSides{TSide::sdRight}.bits() == static_cast<unsigned>(gfx::Sides::Right));

const ClassInfo& TRectangle::StaticClass() {
    static const ClassInfo info = ClassBuilder<TRectangle>("TRectangle", &TShape::StaticClass())
                                      .creatable()
                                      .property<&TRectangle::XRadius, &TRectangle::SetXRadius>("XRadius")
                                      .property<&TRectangle::YRadius, &TRectangle::SetYRadius>("YRadius")
                                      .property<&TRectangle::Corners, &TRectangle::SetCorners>("Corners")
                                      .property<&TRectangle::Sides, &TRectangle::SetSides>("Sides")
                                      .property<&TRectangle::CornerType, &TRectangle::SetCornerType>("CornerType")
                                      .build();
    return info;
}

TRectangle::TRectangle(TComponent* owner) : TShape(owner) {}

void TRectangle::SetXRadius(float r) {
    if (r == xRadius_) return;
    xRadius_ = r;
    Changed();
}

void TRectangle::SetYRadius(float r) {
    if (r == yRadius_) return;
    yRadius_ = r;
    Changed();
}

void TRectangle::SetCorners(TCorners c) {
    if (c == corners_) return;
    corners_ = c;
    Changed();
}

void TRectangle::SetSides(TSides s) {
    if (s == sides_) return;
    sides_ = s;
    Changed();
}

void TRectangle::SetCornerType(TCornerType t) {
    if (t == cornerType_) return;
    cornerType_ = t;
    Changed();
}

void TRectangle::Paint(gfx::Canvas& canvas) {
    const gfx::RectF r = ShapeRect();
    // The mask keeps the four low bits, one for each corner.
    const auto corners = static_cast<gfx::Corners>(corners_.bits() & 15u);
    // One radius alone does not round anything: unless both are above zero, both are passed as 0.
    const bool rounded = xRadius_ > 0 && yRadius_ > 0;
    const float xr = rounded ? xRadius_ : 0, yr = rounded ? yRadius_ : 0;
    if (HasFill()) canvas.fillRect(r, xr, yr, corners, Fill()->ToGfx());
    // An empty set of sides skips the stroke altogether, while the fill does not depend on the
    // sides.
    if (HasStroke() && !sides_.empty())
        canvas.strokeRect(r, xr, yr, corners, static_cast<gfx::Sides>(sides_.bits() & 15u), Stroke()->ToGfx(),
                          Stroke()->Style());
}

}  // namespace plat
