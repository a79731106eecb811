#include "plat/graphics/Blur.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace plat::gfx {
namespace {

constexpr int kMaxRadius = 127;  // keeps a box sum of bytes (255 * 255) plus rounding inside 16 bits

IntRect clipToSurface(const IntRect& area, const Surface& s) {
    const IntRect r{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, s.width()),
                    std::min(area.bottom, s.height())};
    return r.isEmpty() ? IntRect{} : r;
}

// The loops below work on bytes (four channels of a pixel side by side) and on whole
// rows, with no branches inside, so the compiler turns them into vector code.

// Division of a box sum by the box size n = 2r + 1, rounded: (sum + r + 1) * floor(65536 / n)
// >> 16. The offset is a shade above n / 2 to make up for the truncated scale, and never
// lifts 255 * n above 255. Kept in 16-bit lanes so it becomes one high-half multiply per
// eight sums (SSE2 has no 32-bit multiply).
struct BoxDivisor {
    std::uint16_t half, scale;
    explicit BoxDivisor(int radius)
        : half(static_cast<std::uint16_t>(radius + 1)),
          scale(static_cast<std::uint16_t>(65536 / (2 * radius + 1))) {}
};

// Not inlined: inlined into its callers, GCC 12 no longer spots the high-half multiply and
// falls back to emulated 32-bit multiplies, half the speed.
[[gnu::noinline]] void divideSums(const std::uint16_t* __restrict sums, std::uint8_t* __restrict out, int bytes,
                                  BoxDivisor d) {
    const std::uint16_t half = d.half, scale = d.scale;
    for (int i = 0; i < bytes; ++i) {
        const std::uint16_t rounded = static_cast<std::uint16_t>(sums[i] + half);
        const auto quotient = static_cast<std::uint16_t>((static_cast<std::uint32_t>(rounded) * scale) >> 16);
        out[i] = static_cast<std::uint8_t>(quotient);
    }
}

void addRow(const std::uint8_t* __restrict in, std::uint16_t* __restrict sums, int bytes) {
    for (int i = 0; i < bytes; ++i) sums[i] = static_cast<std::uint16_t>(sums[i] + in[i]);
}

// out[i] = (in[i - 4r] + ... + in[i + 4r]) / (2r + 1), over a row padded with 4r zero bytes
// on each side.
void boxRow(const std::uint8_t* __restrict padded, std::uint8_t* __restrict out, int bytes, int radius,
            BoxDivisor divisor, std::uint16_t* __restrict sums) {
    std::memset(sums, 0, static_cast<std::size_t>(bytes) * sizeof(std::uint16_t));
    for (int k = 0; k <= 2 * radius; ++k) addRow(padded + 4 * k, sums, bytes);
    divideSums(sums, out, bytes, divisor);
}

void boxPass(std::vector<std::uint8_t>& image, int width, int height, int radius) {
    const int bytes = width * 4;
    const BoxDivisor divisor(radius);
    std::vector<std::uint16_t> sums(static_cast<std::size_t>(std::max(bytes, 1)));

    // Horizontally: each row copied into a zero-padded line, then summed.
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(bytes + 8 * radius), 0);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = image.data() + static_cast<std::size_t>(y) * bytes;
        std::memcpy(padded.data() + 4 * radius, row, static_cast<std::size_t>(bytes));
        boxRow(padded.data(), row, bytes, radius, divisor, sums.data());
    }

    // Vertically: whole rows added, with the rows above and below the area counting as zero.
    std::vector<std::uint8_t> source(image);
    for (int y = 0; y < height; ++y) {
        std::memset(sums.data(), 0, static_cast<std::size_t>(bytes) * sizeof(std::uint16_t));
        const int from = std::max(0, y - radius), to = std::min(height - 1, y + radius);
        for (int k = from; k <= to; ++k)
            addRow(source.data() + static_cast<std::size_t>(k) * bytes, sums.data(), bytes);
        divideSums(sums.data(), image.data() + static_cast<std::size_t>(y) * bytes, bytes, divisor);
    }
}

}  // namespace

void blur(Surface& surface, const IntRect& area, int radius, int passes) {
    const IntRect r = clipToSurface(area, surface);
    if (r.isEmpty() || radius <= 0 || passes <= 0) return;
    radius = std::min(radius, kMaxRadius);

    const int width = r.width(), height = r.height();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    auto* base = reinterpret_cast<std::uint8_t*>(surface.mutablePixels());
    const int stride = surface.stride();

    std::vector<std::uint8_t> image(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(image.data() + y * rowBytes, base + static_cast<std::size_t>(r.top + y) * stride + r.left * 4, rowBytes);
    for (int p = 0; p < passes; ++p) boxPass(image, width, height, radius);
    for (int y = 0; y < height; ++y)
        std::memcpy(base + static_cast<std::size_t>(r.top + y) * stride + r.left * 4, image.data() + y * rowBytes, rowBytes);
    surface.markDirty(r);
}

void tint(Surface& surface, const IntRect& area, AlphaColor color) {
    const IntRect r = clipToSurface(area, surface);
    if (r.isEmpty()) return;
    // The result depends only on the pixel's alpha: one table lookup per pixel.
    std::uint32_t byAlpha[256];
    const std::uint32_t ca = alphaOf(color), cr = redOf(color), cg = greenOf(color), cb = blueOf(color);
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
        const std::uint32_t a = (alpha * ca + 127) / 255;
        byAlpha[alpha] = (a << 24) | (((cr * a + 127) / 255) << 16) | (((cg * a + 127) / 255) << 8) | ((cb * a + 127) / 255);
    }
    auto* base = reinterpret_cast<std::uint8_t*>(surface.mutablePixels());
    const int stride = surface.stride();
    for (int y = r.top; y < r.bottom; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * stride);
        for (int x = r.left; x < r.right; ++x) row[x] = byAlpha[row[x] >> 24];
    }
    surface.markDirty(r);
}

}  // namespace plat::gfx
