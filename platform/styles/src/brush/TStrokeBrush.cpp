/*
 * Adds line thickness, cap, dash and join to a brush. The last three are kept twice, as the
 * property's own value and as its gfx counterpart in style_, so a setter must write both before it
 * calls changed() to notify the owner.
 */
#include "plat/styles/TStrokeBrush.h"

#include <cmath>
#include <iterator>

namespace plat {

const ClassInfo& TStrokeBrush::StaticClass() {
    static const ClassInfo info = ClassBuilder<TStrokeBrush>("TStrokeBrush", &TBrush::StaticClass())
                                      .property<&TStrokeBrush::Thickness, &TStrokeBrush::SetThickness>("Thickness")
                                      .property<&TStrokeBrush::Cap, &TStrokeBrush::SetCap>("Cap")
                                      .property<&TStrokeBrush::Dash, &TStrokeBrush::SetDash>("Dash")
                                      .property<&TStrokeBrush::Join, &TStrokeBrush::SetJoin>("Join")
                                      .build();
    return info;
}

TStrokeBrush::TStrokeBrush(TBrushKind kind, std::uint32_t color) : TBrush(kind, color) {}

void TStrokeBrush::SetThickness(float t) {
    if (t == style_.thickness) return;
    style_.thickness = t;
    changed();
}

void TStrokeBrush::SetCap(TStrokeCap c) {
    if (c == cap_) return;
    cap_ = c;
    // Anything but scRound is drawn flat.
    style_.cap = c == TStrokeCap::scRound ? gfx::StrokeStyle::Cap::Round : gfx::StrokeStyle::Cap::Flat;
    changed();
}

void TStrokeBrush::SetDash(TStrokeDash d) {
    // A value beyond the last one is ignored, because it would index past the end of kDashes.
    if (d == dash_ || d > TStrokeDash::sdDashDotDot) return;
    dash_ = d;
    using D = gfx::StrokeStyle::Dash;
    static constexpr D kDashes[] = {D::Solid, D::Dash, D::Dot, D::DashDot, D::DashDotDot};
    // The assertion checks only the number of entries. Their order must follow TStrokeDash by
    // hand: the value 2 picks D::Dot, whatever its name says.
    static_assert(std::size(kDashes) == static_cast<std::size_t>(TStrokeDash::sdDashDotDot) + 1);
    style_.dash = kDashes[static_cast<int>(d)];
    changed();
}

void TStrokeBrush::SetJoin(TStrokeJoin j) {
    if (j == join_ || j > TStrokeJoin::sjBevel) return;
    join_ = j;
    using J = gfx::StrokeStyle::Join;
    static constexpr J kJoins[] = {J::Miter, J::Round, J::Bevel};
    // As with the dashes, a new join needs its entry at the matching position, and the range check
    // above must name the new last value.
    static_assert(std::size(kJoins) == static_cast<std::size_t>(TStrokeJoin::sjBevel) + 1);
    style_.join = kJoins[static_cast<int>(j)];
    changed();
}

bool TStrokeBrush::IsInvisible() const {
    // SetThickness stores any number, so unusable ones are caught here. Written as !(x > 0), the
    // test is true for NaN as well as for 0 and -1; isfinite adds infinity.
    return !(style_.thickness > 0) || !std::isfinite(style_.thickness) || TBrush::IsInvisible();
}

}  // namespace plat
