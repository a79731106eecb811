#pragma once
// Pixel work for effects: glows and shadows are a shape's pixels blurred, then tinted.

#include "plat/graphics/Color.h"
#include "plat/graphics/Geometry.h"
#include "plat/graphics/Surface.h"

namespace plat::gfx {

// Box blur of `radius` pixels (a (2r+1)-wide box), horizontally then vertically, `passes`
// times (three passes come close to a gaussian). Works on premultiplied pixels, so edges
// fade to transparent correctly. Only `area` (clipped to the surface) is read and written;
// pixels outside it count as transparent. radius <= 0 or passes <= 0 changes nothing.
void blur(Surface& surface, const IntRect& area, int radius, int passes = 1);

// Replaces the colour of every pixel of `area` by `color`, keeping coverage: each alpha
// becomes alpha * alphaOf(color) / 255. Turns a blurred silhouette into a glow.
void tint(Surface& surface, const IntRect& area, AlphaColor color);

}  // namespace plat::gfx
