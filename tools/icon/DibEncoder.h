#pragma once

#include "IndexedImage.h"
#include "RgbaImage.h"

#include <cstdint>
#include <vector>

namespace iconmaker {

// Icon images as device-independent bitmaps: a BITMAPINFOHEADER whose height
// counts the XOR bitmap and the AND mask together, then the XOR bitmap and the
// 1-bit AND mask, both bottom-up with rows padded to 4 bytes.

// 32 bits per pixel, straight BGRA. The mask marks fully transparent pixels, for
// readers that ignore the alpha channel.
std::vector<std::uint8_t> encodeDib32(const RgbaImage& image);

// 8 bits per pixel with a full 256-entry palette; transparency lives in the mask only.
std::vector<std::uint8_t> encodeDib8(const IndexedImage& image);

}  // namespace iconmaker
