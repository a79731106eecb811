#pragma once
// How a picture covers the rectangle of the object showing it.

#include "plat/core/EnumInfo.h"
#include "plat/graphics/Geometry.h"

namespace plat {

enum class TImageWrapMode : unsigned char { iwOriginal, iwFit, iwStretch, iwTile, iwCenter, iwPlace };
PLAT_ENUM_NAMES(TImageWrapMode, "iwOriginal", "iwFit", "iwStretch", "iwTile", "iwCenter", "iwPlace");

namespace gfx {
class Bitmap;
class Canvas;
}  // namespace gfx

namespace styles {
// Draws `picture` (all of it) into `box` under the mode; iwOriginal and iwCenter cut off
// what does not fit, iwFit scales to fit keeping the proportions, iwPlace the same but
// never enlarges.
void drawPicture(gfx::Canvas& canvas, const gfx::Bitmap& picture, const gfx::RectF& box, TImageWrapMode mode,
                 bool smooth);
}  // namespace styles

}  // namespace plat
