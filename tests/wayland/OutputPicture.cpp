/*
 * Finds a frame inside a larger picture by trying each offset row by row from the top left, and
 * counts the pixels that disagree at a given offset. The search relies on the count: a place is
 * accepted only when the count over the whole frame is zero.
 */
#include "OutputPicture.h"

#include <algorithm>
#include <cmath>

namespace wayland_tests {

namespace {

bool same(std::uint32_t a, std::uint32_t b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

}  // namespace

std::optional<Offset> findFrame(const xkit::XImagePixels& output, const plat::host::HeadlessFrame& frame) {
    if (frame.width > output.width || frame.height > output.height) return std::nullopt;
    // A few pixels spread over the frame rule out most places at once; the rest are compared whole.
    std::vector<std::pair<int, int>> probes;
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 7; ++j) probes.emplace_back(frame.width * i / 8, frame.height * j / 8);
    // The "<=" matters: a frame as large as the output still has one place to try, (0, 0).
    for (int y = 0; y + frame.height <= output.height; ++y)
        for (int x = 0; x + frame.width <= output.width; ++x) {
            const bool likely = std::all_of(probes.begin(), probes.end(), [&](const auto& p) {
                return same(output.at(x + p.first, y + p.second), frame.pixel(p.first, p.second));
            });
            if (!likely) continue;
            const plat::gfx::RectF all{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)};
            if (differingPixels(output, {x, y}, frame, all) == 0) return Offset{x, y};
        }
    return std::nullopt;
}

long differingPixels(const xkit::XImagePixels& output, Offset at, const plat::host::HeadlessFrame& frame,
                     const plat::gfx::RectF& area) {
    long differing = 0;
    // Fractional edges are widened to whole pixels and then cut to the frame: 10.4 to 20.2 covers
    // columns 10 to 20.
    const int left = std::max(0, static_cast<int>(std::floor(area.left)));
    const int top = std::max(0, static_cast<int>(std::floor(area.top)));
    const int right = std::min(frame.width, static_cast<int>(std::ceil(area.right)));
    const int bottom = std::min(frame.height, static_cast<int>(std::ceil(area.bottom)));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const int ox = at.x + x, oy = at.y + y;
            // The bounds come first, so at() is not asked for a pixel outside the output; such a
            // pixel counts as differing.
            if (ox < 0 || oy < 0 || ox >= output.width || oy >= output.height || !same(output.at(ox, oy), frame.pixel(x, y)))
                ++differing;
        }
    return differing;
}

}  // namespace wayland_tests
