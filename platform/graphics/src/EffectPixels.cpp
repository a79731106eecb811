#include "plat/graphics/EffectPixels.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace plat::gfx {
namespace {

void checkSameSize(const Surface& a, const Surface& b) {
    if (a.width() != b.width() || a.height() != b.height())
        throw std::invalid_argument("effect surfaces differ in size");
}

const std::uint32_t* rowOf(const std::uint32_t* base, int stride, int y) {
    return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(base) +
                                                  static_cast<std::size_t>(y) * stride);
}
std::uint32_t* rowOf(std::uint32_t* base, int stride, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(base) + static_cast<std::size_t>(y) * stride);
}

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
            std::uint32_t a = in[x] >> 24;
            if (invert) a = 255 - a;
            out[x] = a * 0x01010101u;  // premultiplied white of that coverage
        }
    }
    to.markDirty();
}

void colourAndMask(Surface& effect, const Surface& shape, AlphaColor color, float opacity, float gain, Coverage keep) {
    checkSameSize(effect, shape);
    const float o = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 0.0f;
    const float g = std::isfinite(gain) && gain > 0 ? gain : 1.0f;
    // The colour's premultiplied channels at full coverage; coverage scales them all.
    const float ca = static_cast<float>(alphaOf(color)) / 255.0f * o;
    const float cr = static_cast<float>(redOf(color)) * ca, cg = static_cast<float>(greenOf(color)) * ca,
                cb = static_cast<float>(blueOf(color)) * ca;
    // The result depends only on the effect's coverage and the shape's: one table per
    // effect coverage, scaled by the shape's share.
    float byCoverage[256];
    for (int a = 0; a < 256; ++a) byCoverage[a] = std::min(1.0f, static_cast<float>(a) / 255.0f * g);
    const std::uint32_t* mask = shape.pixels();
    std::uint32_t* px = effect.mutablePixels();
    const bool inside = keep == Coverage::Inside;
    for (int y = 0; y < effect.height(); ++y) {
        const std::uint32_t* m = rowOf(mask, shape.stride(), y);
        std::uint32_t* out = rowOf(px, effect.stride(), y);
        for (int x = 0; x < effect.width(); ++x) {
            const float covered = static_cast<float>(m[x] >> 24) / 255.0f;
            const float k = byCoverage[out[x] >> 24] * (inside ? covered : 1.0f - covered);
            const auto channel = [k](float c) { return static_cast<std::uint32_t>(std::lround(c * k)); };
            out[x] = (channel(255.0f * ca) << 24) | (channel(cr) << 16) | (channel(cg) << 8) | channel(cb);
        }
    }
    effect.markDirty();
}

}  // namespace plat::gfx
