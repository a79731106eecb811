#pragma once
// Sizes and positions cross the host seam in logical pixels; a window shows them at the
// display's scale, so its frames hold physical pixels. These keep both sides of the seam
// rounding alike.

#include <cmath>

#include "plat/host/Host.h"

namespace plat::host {

// Scales outside this range are taken as the nearest end of it: below half, text is not
// legible; above eight, one window would no longer fit a surface.
inline constexpr double kMinDisplayScale = 0.5;
inline constexpr double kMaxDisplayScale = 8;

// The physical pixels that show `logical` pixels: rounded up, so a frame always covers its
// window. The small allowance keeps products such as 640 × 1.1 from rounding up a pixel
// over floating-point noise.
inline int physicalPixels(int logical, double scale) {
    return static_cast<int>(std::ceil(static_cast<double>(logical) * scale - 1e-6));
}

// The fewest logical pixels whose physical size covers `physical` pixels.
inline int logicalPixels(int physical, double scale) {
    return static_cast<int>(std::ceil(static_cast<double>(physical) / scale - 1e-6));
}

// The physical pixels a rectangle of logical pixels touches.
inline IntRect physicalRect(const IntRect& logical, double scale) {
    const int left = static_cast<int>(std::floor(logical.x * scale)), top = static_cast<int>(std::floor(logical.y * scale));
    return {left, top, physicalPixels(logical.x + logical.width, scale) - left,
            physicalPixels(logical.y + logical.height, scale) - top};
}

}  // namespace plat::host
