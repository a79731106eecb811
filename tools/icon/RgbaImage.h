#pragma once

#include <cstdint>
#include <vector>

namespace iconmaker {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// Straight (not premultiplied) alpha, rows top to bottom. Icon bitmaps store
// straight alpha, so the encoders take this form rather than Cairo's.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace iconmaker
