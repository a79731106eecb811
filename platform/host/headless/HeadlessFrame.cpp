/*
 * Reads one pixel of a packed frame, throwing outside it; row y starts at y * width, so with width
 * 4 pixel (1, 2) is index 9.
 */
#include "plat/host/HeadlessFrame.h"

#include <stdexcept>
#include <string>

namespace plat::host {

std::uint32_t HeadlessFrame::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                                std::to_string(width) + " x " + std::to_string(height) + " frame");
    return pixels[static_cast<std::size_t>(y) * width + x];
}

}  // namespace plat::host
