#pragma once

#include "RgbaImage.h"

#include <cairo.h>

namespace iconmaker {

// Reads an ARGB32 Cairo surface into straight-alpha pixels, undoing the
// premultiplication the same way Cairo's PNG writer does, so the icon file and
// the PNGs carry the same colours.
RgbaImage readSurfacePixels(cairo_surface_t* surface);

}  // namespace iconmaker
