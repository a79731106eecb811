#pragma once

#include <cairo.h>

#include <memory>

namespace iconmaker {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Draws the application glyph (a window tile holding a button, a check box and
// a slider) into a new size×size ARGB32 surface. Sizes up to 48 get their own
// pixel-aligned layout so the small icons stay sharp; larger sizes scale the
// 48-pixel design. Throws std::invalid_argument for sizes outside 16..1024.
SurfacePtr drawShowcaseIcon(int size);

}  // namespace iconmaker
