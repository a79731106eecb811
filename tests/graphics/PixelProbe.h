#pragma once
// Reading a canvas back the way a viewer would see it: straight colours, and where any ink
// landed.

#include <functional>

#include "plat/graphics/Canvas.h"
#include "plat/graphics/Color.h"

namespace plat::gfx::testing {

inline AlphaColor colorAt(const Surface& s, int x, int y) { return unpremultiply(s.pixel(x, y)); }
inline AlphaColor colorAt(const Canvas& c, int x, int y) { return colorAt(c.surface(), x, y); }
inline int alphaAt(const Canvas& c, int x, int y) { return static_cast<int>(c.pixel(x, y) >> 24); }

// Number of the surface's pixels with any coverage for which `where(x, y)` holds.
inline int countInk(const Canvas& c, const std::function<bool(int, int)>& where) {
    int n = 0;
    for (int y = 0; y < c.pixelHeight(); ++y)
        for (int x = 0; x < c.pixelWidth(); ++x)
            if ((c.pixel(x, y) >> 24) != 0 && where(x, y)) ++n;
    return n;
}

inline bool samePixels(const Canvas& a, const Canvas& b) {
    if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) return false;
    for (int y = 0; y < a.pixelHeight(); ++y)
        for (int x = 0; x < a.pixelWidth(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// Each channel of the two straight colours differs by at most `tolerance`.
inline bool near(AlphaColor a, AlphaColor b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

}  // namespace plat::gfx::testing
