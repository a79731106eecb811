#pragma once
// Helpers both hosts use to move the presented parts of a frame into a window's pixels.

#include <cstdint>
#include <span>
#include <vector>

#include "plat/host/Host.h"

namespace plat::host {

// The parts of `dirty` that lie inside a width × height area, empty rectangles dropped.
// An empty `dirty` stands for the whole area, as in Host::present.
std::vector<IntRect> clipDirtyRects(std::span<const IntRect> dirty, int width, int height);

// Copies `rect` of `source` to the same place in `target` (rows `targetStride` bytes apart).
// `rect` must lie inside both; callers clip first.
void copyRect(const PixelView& source, const IntRect& rect, std::uint32_t* target, int targetStride);

// Throws std::invalid_argument when `frame` could not be read safely: no pixels for a
// non-empty size, negative sizes, or rows shorter than the width.
void checkPixelView(const PixelView& frame);

}  // namespace plat::host
