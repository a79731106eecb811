#pragma once
// Outlines of the canvas's shapes, appended to Cairo's current path.

#include <cairo.h>

#include "plat/graphics/Corners.h"
#include "plat/graphics/Geometry.h"
#include "plat/graphics/Path.h"

namespace plat::gfx {

// With all four sides a closed figure; otherwise open runs of the sides present.
void addRectOutline(cairo_t* cr, const RectF& r, float xRadius, float yRadius, Corners corners,
                    Sides sides = Sides::All);
void addEllipseOutline(cairo_t* cr, const RectF& r);
// `path` with its bounds stretched onto `target`.
void addPathOutline(cairo_t* cr, const Path& path, const RectF& target);

}  // namespace plat::gfx
