#pragma once
#include <cstdint>
#include <vector>

#include "plat/host/Host.h"

namespace plat::host {

// What the headless host's screen shows of one window: the client area as premultiplied
// ARGB32, rows packed (stride = width * 4).
struct HeadlessFrame {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    // Throws std::out_of_range outside the frame.
    std::uint32_t pixel(int x, int y) const;
    PixelView view() const { return {pixels.data(), width, height, width * 4}; }
};

}  // namespace plat::host
