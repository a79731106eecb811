/*
 * Prepares and carries out partial frame updates. clipDirtyRects() turns reported rectangles into
 * ones inside the frame, which is what copyRect() needs, since that does no bounds checks of its
 * own; checkPixelView() throws on a frame whose size, pointer or stride cannot describe readable
 * rows.
 */
#include "plat/host/DirtyRects.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace plat::host {

std::vector<IntRect> clipDirtyRects(std::span<const IntRect> dirty, int width, int height) {
    std::vector<IntRect> clipped;
    if (width <= 0 || height <= 0) return clipped;
    // No rectangles at all means the whole frame. A list whose rectangles are all empty or outside
    // gives an empty result instead.
    if (dirty.empty()) {
        clipped.push_back({0, 0, width, height});
        return clipped;
    }
    clipped.reserve(dirty.size());
    for (const IntRect& r : dirty) {
        if (r.empty()) continue;
        // 64-bit so that rectangles near INT_MAX cannot overflow while being clipped.
        const long long left = std::max<long long>(r.x, 0);
        const long long top = std::max<long long>(r.y, 0);
        const long long right = std::min<long long>(static_cast<long long>(r.x) + r.width, width);
        const long long bottom = std::min<long long>(static_cast<long long>(r.y) + r.height, height);
        // A rectangle outside the frame ends up with crossed edges: x = 120, width 10 in a frame
        // 100 wide gives left 120 and right 100, so it is dropped.
        if (right <= left || bottom <= top) continue;
        clipped.push_back({static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                           static_cast<int>(bottom - top)});
    }
    return clipped;
}

// The same rectangle is used on both sides, so source and target share one origin. Both strides
// are in bytes and may differ; bytes outside the rectangle stay untouched.
void copyRect(const PixelView& source, const IntRect& rect, std::uint32_t* target, int targetStride) {
    const auto* from = reinterpret_cast<const std::uint8_t*>(source.pixels) +
                       static_cast<std::ptrdiff_t>(rect.y) * source.stride + static_cast<std::ptrdiff_t>(rect.x) * 4;
    auto* to = reinterpret_cast<std::uint8_t*>(target) + static_cast<std::ptrdiff_t>(rect.y) * targetStride +
               static_cast<std::ptrdiff_t>(rect.x) * 4;
    const std::size_t rowBytes = static_cast<std::size_t>(rect.width) * 4;
    for (int row = 0; row < rect.height; ++row) {
        std::memcpy(to, from, rowBytes);
        from += source.stride;
        to += targetStride;
    }
}

void checkPixelView(const PixelView& frame) {
    if (frame.width < 0 || frame.height < 0)
        throw std::invalid_argument("frame has a negative size " + std::to_string(frame.width) + " x " +
                                    std::to_string(frame.height));
    // An empty frame passes whatever its pointer and stride, as it has no rows to read.
    if (frame.width == 0 || frame.height == 0) return;
    if (frame.pixels == nullptr)
        throw std::invalid_argument("frame of " + std::to_string(frame.width) + " x " +
                                    std::to_string(frame.height) + " has no pixels");
    // Widened so that four bytes a pixel cannot overflow int; negative strides are refused here
    // too.
    if (frame.stride < static_cast<long long>(frame.width) * 4)
        throw std::invalid_argument("frame stride " + std::to_string(frame.stride) + " is shorter than a row of " +
                                    std::to_string(frame.width) + " pixels");
}

}  // namespace plat::host
