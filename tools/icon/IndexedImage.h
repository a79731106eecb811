#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace iconmaker {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// A 256-colour picture with one-bit transparency, as an 8-bit icon bitmap
// holds it. Transparent pixels carry index 0, which is black, so the XOR
// bitmap leaves the screen untouched where the AND mask lets it through.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::array<Rgb, 256> palette{};
    std::vector<std::uint8_t> indices;  // rows top to bottom
    std::vector<bool> transparent;      // same order as indices
};

}  // namespace iconmaker
