#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace iconmaker {

// One encoded image of an icon file with the facts its directory entry repeats.
struct IcoEntry {
    int width;
    int height;
    int bitsPerPixel;
    std::vector<std::uint8_t> bitmap;  // as encodeDib8 / encodeDib32 made it
};

// Lays the images out as an .ico file (directory first, then the bitmaps in the
// same order). Throws std::invalid_argument for an empty list, sizes outside
// 1..256 or more images than the directory can count.
std::vector<std::uint8_t> buildIcoFile(std::span<const IcoEntry> entries);

}  // namespace iconmaker
