#pragma once
// Where a headless frame shows on the compositor's output, and whether parts of it still do.
// The compositor places windows where it likes, so a window is found by what it shows.

#include <optional>

#include "plat/graphics/Geometry.h"
#include "plat/host/HeadlessFrame.h"
#include "xkit/XDisplay.h"

namespace wayland_tests {

struct Offset {
    int x = 0, y = 0;
};

// The place on `output` where every pixel of `frame` shows (alpha ignored), if any.
std::optional<Offset> findFrame(const xkit::XImagePixels& output, const plat::host::HeadlessFrame& frame);

// How many pixels of `area` (frame pixels) differ between `frame` and `output` at `at`.
long differingPixels(const xkit::XImagePixels& output, Offset at, const plat::host::HeadlessFrame& frame,
                     const plat::gfx::RectF& area);

}  // namespace wayland_tests
