#pragma once
// Turns a brush into Cairo's source for one shape, and a stroke style into Cairo's line
// settings.

#include <cairo.h>

#include "plat/graphics/Brush.h"
#include "plat/graphics/Geometry.h"

namespace plat::gfx {

enum class SourceSetup {
    Invisible,       // nothing to paint
    Ready,           // the opacity is part of the source
    NeedsOpacity,    // a picture: the caller applies the opacity while painting
};

// `area` is the rectangle gradients run over and pictures are placed in.
SourceSetup setSource(cairo_t* cr, const Brush& brush, const RectF& area, float opacity);

// False when the stroke draws nothing (thickness 0, negative or NaN).
bool applyStroke(cairo_t* cr, const StrokeStyle& stroke);

}  // namespace plat::gfx
