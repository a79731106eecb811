#pragma once

#include "IndexedImage.h"
#include "RgbaImage.h"

namespace iconmaker {

// Reduces a picture to the 255 colours an 8-bit icon has besides the reserved
// transparent black. Pixels at least half opaque are kept, the rest become
// transparent. A picture with few colours keeps them exactly; otherwise the
// palette comes from a median cut over the kept pixels, and every pixel takes
// its nearest palette colour (no dithering: it would scatter stray dots over small icons).
IndexedImage quantizeToPalette(const RgbaImage& image);

}  // namespace iconmaker
