#pragma once
// Frames as images for the reference tests: reading and writing PNG files, comparing
// with a tolerance, and a picture of the differences.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plat/host/HeadlessFrame.h"

namespace showcase::testing {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;  // opaque pixels, rows packed
    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

Image toImage(const plat::host::HeadlessFrame& frame);
std::optional<Image> readPng(const std::string& path);
bool writePng(const Image& image, const std::string& path);

struct Comparison {
    bool sameSize = false;
    long differing = 0;     // pixels whose channels differ by more than the tolerance
    int worstChannel = 0;   // the largest difference of one channel
    Image difference;       // differing pixels in red over a faded copy of the expected image
};
Comparison compare(const Image& actual, const Image& expected, int channelTolerance);

// The part of `image` from (left, top), `width` by `height` pixels, inside the image.
Image crop(const Image& image, int left, int top, int width, int height);
// Pictures of one size side by side, `perRow` to a row, into one picture to compare.
Image sheet(const std::vector<Image>& pictures, int perRow);

}  // namespace showcase::testing
