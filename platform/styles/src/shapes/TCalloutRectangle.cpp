/*
 * Builds and paints a rectangle with a triangular pointer on one side. The pointer's length is
 * taken out of the shape rectangle, so body and pointer together stay within it. Outline works out
 * the body, the corner radii and the pointer's base, then traces them as one closed path, which
 * Paint fills and strokes. The property setters store the raw value and call Changed; limits are
 * applied when the outline is built.
 */
#include "plat/styles/TCalloutRectangle.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// A quarter ellipse as one cubic: the control points sit this share of the radius along
// the tangents.
constexpr float kArc = 0.5523f;

// Replaces NaN and infinity. std::clamp hands NaN straight through, so values are filtered here
// before they are clamped.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

const ClassInfo& TCalloutRectangle::StaticClass() {
    using C = TCalloutRectangle;
    static const ClassInfo info = ClassBuilder<C>("TCalloutRectangle", &TRectangle::StaticClass())
                                      .creatable()
                                      .property<&C::CalloutPosition, &C::SetCalloutPosition>("CalloutPosition")
                                      .property<&C::CalloutWidth, &C::SetCalloutWidth>("CalloutWidth")
                                      .property<&C::CalloutLength, &C::SetCalloutLength>("CalloutLength")
                                      .property<&C::CalloutOffset, &C::SetCalloutOffset>("CalloutOffset")
                                      .build();
    return info;
}

TCalloutRectangle::TCalloutRectangle(TComponent* owner) : TRectangle(owner) {}

void TCalloutRectangle::SetCalloutPosition(TCalloutPosition p) {
    if (p == position_) return;
    position_ = p;
    Changed();
}

void TCalloutRectangle::SetCalloutWidth(float w) {
    if (w == width_) return;
    width_ = w;
    Changed();
}

void TCalloutRectangle::SetCalloutLength(float l) {
    if (l == length_) return;
    length_ = l;
    Changed();
}

void TCalloutRectangle::SetCalloutOffset(float o) {
    if (o == offset_) return;
    offset_ = o;
    Changed();
}

// Traced clockwise from the top-left corner. The pointer is a detour on its side: along the
// side to the base, out to the tip, back to the base's far end.
gfx::Path TCalloutRectangle::Outline() const {
    const gfx::RectF all = ShapeRect();
    gfx::Path path;
    if (all.isEmpty()) return path;
    const bool vertical = position_ == TCalloutPosition::cpTop || position_ == TCalloutPosition::cpBottom;
    const float across = vertical ? all.height() : all.width();
    // The pointer can take at most the whole extent: with cpTop and a height of 40, a length of 10
    // leaves a body 30 high, and a length of 60 is cut to 40 and leaves a flat body.
    const float length = std::clamp(finiteOr(length_, 0), 0.0f, across);
    gfx::RectF body = all;
    switch (position_) {
        case TCalloutPosition::cpTop: body.top += length; break;
        case TCalloutPosition::cpBottom: body.bottom -= length; break;
        case TCalloutPosition::cpLeft: body.left += length; break;
        case TCalloutPosition::cpRight: body.right -= length; break;
    }
    const TCorners c = Corners();
    // Both radii must be above zero; if one is not, the corners are square.
    const bool rounded = XRadius() > 0 && YRadius() > 0;
    // Half the body is the limit, so that two corners on one side cannot overlap: a body 30 high
    // turns a YRadius of 20 into 15. The body counts here, not the full shape, because the pointer
    // has already shortened it.
    const float rx = rounded ? std::min(finiteOr(XRadius(), 0), body.width() / 2) : 0;
    const float ry = rounded ? std::min(finiteOr(YRadius(), 0), body.height() / 2) : 0;
    auto radiusAt = [&](TCorner corner) { return c.contains(corner) ? gfx::SizeF{rx, ry} : gfx::SizeF{0, 0}; };
    const gfx::SizeF tl = radiusAt(TCorner::crTopLeft), tr = radiusAt(TCorner::crTopRight),
                     br = radiusAt(TCorner::crBottomRight), bl = radiusAt(TCorner::crBottomLeft);

    // The pointer's base along its side, kept within the straight part of the side.
    const float sideStart = vertical ? body.left : body.top;
    const float sideLength = vertical ? body.width() : body.height();
    // `lead` and `trail` are what the corners take from the start and the end of the pointer's
    // side. They are measured left to right or top to bottom, whichever way the outline is traced.
    const float lead = vertical ? (position_ == TCalloutPosition::cpTop ? tl.width : bl.width)
                                : (position_ == TCalloutPosition::cpLeft ? tl.height : tr.height);
    const float trail = vertical ? (position_ == TCalloutPosition::cpTop ? tr.width : br.width)
                                 : (position_ == TCalloutPosition::cpLeft ? bl.height : br.height);
    const float straight = std::max(0.0f, sideLength - lead - trail);
    const float base = std::clamp(finiteOr(width_, 0), 0.0f, straight);
    const float offset = finiteOr(offset_, 0);
    // An offset of exactly 0 means centred; any other value counts from the start of the side. On
    // a side 100 long with a base of 20, offset 0 gives from = 40.
    float from = offset == 0 ? sideStart + (sideLength - base) / 2 : sideStart + offset;
    // Keeps the base off the rounded corners. With the side at 0, 100 long, corners of 10 and a
    // base of 20, `from` may run from 10 to 70, so an offset of 90 ends at 70 and `to` at 90.
    from = std::clamp(from, sideStart + lead, sideStart + lead + straight - base);
    const float to = from + base, tip = (from + to) / 2;
    // With no base or no length the side is drawn straight, without a detour that has no area.
    const bool pointer = base > 0 && length > 0;

    // Takes the end point first and the start point last. For a square corner the two are equal
    // and nothing is added; the straight lines before and after then meet in the corner point.
    auto corner = [&](gfx::PointF end, gfx::PointF cornerPoint, gfx::PointF start) {
        // From `start` (already reached) round `cornerPoint` to `end`.
        if (start == end) return;
        path.curveTo({start.x + (cornerPoint.x - start.x) * kArc, start.y + (cornerPoint.y - start.y) * kArc},
                     {end.x + (cornerPoint.x - end.x) * kArc, end.y + (cornerPoint.y - end.y) * kArc}, end);
    };
    const float l = body.left, t = body.top, r = body.right, b = body.bottom;
    // Starts below the top-left corner, so that its curve comes first and the closing line runs up
    // the left side.
    path.moveTo({l, t + tl.height});
    corner({l + tl.width, t}, {l, t}, {l, t + tl.height});
    if (pointer && position_ == TCalloutPosition::cpTop) {
        path.lineTo({from, t});
        path.lineTo({tip, all.top});
        path.lineTo({to, t});
    }
    path.lineTo({r - tr.width, t});
    corner({r, t + tr.height}, {r, t}, {r - tr.width, t});
    if (pointer && position_ == TCalloutPosition::cpRight) {
        path.lineTo({r, from});
        path.lineTo({all.right, tip});
        path.lineTo({r, to});
    }
    path.lineTo({r, b - br.height});
    corner({r - br.width, b}, {r, b}, {r, b - br.height});
    if (pointer && position_ == TCalloutPosition::cpBottom) {
        // The bottom and left sides are traced towards smaller coordinates, so `to` is reached
        // before `from`.
        path.lineTo({to, b});
        path.lineTo({tip, all.bottom});
        path.lineTo({from, b});
    }
    path.lineTo({l + bl.width, b});
    corner({l, b - bl.height}, {l, b}, {l + bl.width, b});
    if (pointer && position_ == TCalloutPosition::cpLeft) {
        path.lineTo({l, to});
        path.lineTo({all.left, tip});
        path.lineTo({l, from});
    }
    path.close();
    return path;
}

// An empty outline draws nothing. The stroke follows the whole outline, pointer included; Sides
// merely decides whether there is a stroke, which an empty set turns off.
void TCalloutRectangle::Paint(gfx::Canvas& canvas) {
    const gfx::Path outline = Outline();
    if (outline.isEmpty()) return;
    // The outline is in own coordinates already: drawn onto its own bounds, it is not stretched.
    const gfx::RectF at = outline.bounds();
    if (HasFill()) canvas.fillPath(outline, at, Fill()->ToGfx());
    if (HasStroke() && !Sides().empty()) canvas.strokePath(outline, at, Stroke()->ToGfx(), Stroke()->Style());
}

}  // namespace plat
