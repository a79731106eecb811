#pragma once
// Frames as images: reading and writing PNG files, comparing two frames, and a picture of
// their differences. Frames drawn in software come out the same to the bit on every run,
// so references are compared exactly (a tolerance is for comparisons that mean one).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plat/host/HeadlessFrame.h"

namespace plat::testkit {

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
Comparison compare(const Image& actual, const Image& expected, int channelTolerance = 0);

}  // namespace plat::testkit
