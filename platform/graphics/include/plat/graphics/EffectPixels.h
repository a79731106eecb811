#pragma once
// Pixel steps of the style effects, on surfaces of one size: a shape's coverage taken as a
// silhouette, then, once blurred, coloured and kept only inside or only outside the shape.

#include "plat/graphics/Color.h"
#include "plat/graphics/Surface.h"

namespace plat::gfx {

// Which part of a shape's coverage a step works with. A pixel the shape covers by an eighth
// or more counts as covered whole: a translucent part (glass) has as solid an outline as an
// opaque one, and only its anti-aliased rim is partly covered.
enum class Coverage { Inside, Outside };

// `to` becomes a white silhouette: the coverage of `from` (Inside) or what `from` leaves
// uncovered (Outside). Throws std::invalid_argument when the sizes differ.
void copyCoverage(const Surface& from, Surface& to, Coverage which);

// Colours `effect` by its coverage (alpha times `gain`, at most opaque, times the colour's
// alpha and `opacity`) and keeps it only where `shape` covers (Inside) or leaves uncovered
// (Outside), so a glow stays off the shape it surrounds and an inner glow inside it.
// Throws std::invalid_argument when the sizes differ.
void colourAndMask(Surface& effect, const Surface& shape, AlphaColor color, float opacity, float gain, Coverage keep);

}  // namespace plat::gfx
