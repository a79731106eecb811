/*
 * Turns the alpha of premultiplied 32-bit pixels into coverage masks and coloured effects.
 * copyCoverage writes a shape's coverage, or its inverse, into another surface as white;
 * colourAndMask takes the alpha already in an effect surface, colours it and keeps only what lies
 * inside or outside a shape. Both work on surfaces of equal size, row by row, and mark the written
 * surface dirty once all pixels are done.
 */
#include "plat/graphics/EffectPixels.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace plat::gfx {
namespace {

// Runs before any pixel is touched: the loops take width and height from one surface and index
// both with them.
void checkSameSize(const Surface& a, const Surface& b) {
    if (a.width() != b.width() || a.height() != b.height())
        throw std::invalid_argument("effect surfaces differ in size");
}

// The stride counts bytes and may differ between two surfaces of the same width, so the step to a
// row is made on a byte pointer.
const std::uint32_t* rowOf(const std::uint32_t* base, int stride, int y) {
    return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(base) +
                                                  static_cast<std::size_t>(y) * stride);
}
std::uint32_t* rowOf(std::uint32_t* base, int stride, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(base) + static_cast<std::size_t>(y) * stride);
}

// Coverage of a pixel as effects see it (see Coverage).
constexpr std::uint32_t solid(std::uint32_t alpha) { return alpha >= 32 ? 255 : alpha * 8; }

}  // namespace

void copyCoverage(const Surface& from, Surface& to, Coverage which) {
    checkSameSize(from, to);
    const std::uint32_t* src = from.pixels();
    std::uint32_t* dst = to.mutablePixels();
    const bool invert = which == Coverage::Outside;
    for (int y = 0; y < from.height(); ++y) {
        const std::uint32_t* in = rowOf(src, from.stride(), y);
        std::uint32_t* out = rowOf(dst, to.stride(), y);
        for (int x = 0; x < from.width(); ++x) {
            // Alpha 20 counts as 160, and 32 or more as 255; inverted, these become 95 and 0.
            std::uint32_t a = solid(in[x] >> 24);
            if (invert) a = 255 - a;
            out[x] = a * 0x01010101u;  // premultiplied white of that coverage
        }
    }
    to.markDirty();
}

void colourAndMask(Surface& effect, const Surface& shape, AlphaColor color, float opacity, float gain, Coverage keep) {
    checkSameSize(effect, shape);
    // Clamping alone would let NaN through, so an opacity that isn't finite is taken as 0.
    const float o = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 0.0f;
    const float g = std::isfinite(gain) && gain > 0 ? gain : 1.0f;
    // Integer work per pixel: the effect's coverage through the gain (a table), times what
    // the mask keeps, gives a weight of 0..255 that scales the premultiplied colour.
    const auto div255 = [](std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; };
    const std::uint32_t ca = static_cast<std::uint32_t>(std::lround(alphaOf(color) * o));
    // div255 rounds down and is exact for products of two bytes: 255 * 255 gives 255. The colour
    // channels thus never exceed ca, as premultiplied pixels require.
    const std::uint32_t channels[4] = {ca, div255(redOf(color) * ca), div255(greenOf(color) * ca),
                                       div255(blueOf(color) * ca)};
    std::uint8_t gained[256];
    // With a gain of 2, alpha 100 becomes 200 and everything from 128 up becomes 255. The cap
    // comes before the cast, which could not hold more.
    for (int a = 0; a < 256; ++a) gained[a] = static_cast<std::uint8_t>(std::min(255.0f, std::round(a * g)));
    const std::uint32_t* mask = shape.pixels();
    std::uint32_t* px = effect.mutablePixels();
    const bool inside = keep == Coverage::Inside;
    for (int y = 0; y < effect.height(); ++y) {
        const std::uint32_t* m = rowOf(mask, shape.stride(), y);
        std::uint32_t* out = rowOf(px, effect.stride(), y);
        for (int x = 0; x < effect.width(); ++x) {
            const std::uint32_t covered = solid(m[x] >> 24);
            // Effect alpha 100 at gain 2 under coverage 160 weighs 200 * 160 / 255 = 125 inside
            // and 200 * 95 / 255 = 74 outside. Only the old alpha is read; the pixel's old colour
            // is then overwritten.
            const std::uint32_t w = div255(gained[out[x] >> 24] * (inside ? covered : 255 - covered));
            out[x] = (div255(channels[0] * w) << 24) | (div255(channels[1] * w) << 16) |
                     (div255(channels[2] * w) << 8) | div255(channels[3] * w);
        }
    }
    effect.markDirty();
}

}  // namespace plat::gfx
