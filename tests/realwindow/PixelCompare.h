#pragma once
// The real window's pixels against the headless window's.

#include "plat/graphics/Geometry.h"
#include "plat/host/HeadlessFrame.h"
#include "xkit/Wait.h"
#include "xkit/XDisplay.h"

namespace realwindow {

// How many pixels of `area` of the real window differ from the headless frame, once they
// agree or `timeoutSeconds` are up: the program paints in its own time.
inline long differingPixels(xkit::XDisplay& display, xkit::XWindowId window, const plat::host::HeadlessFrame& expected,
                            const plat::gfx::RectF& area, double timeoutSeconds) {
    long differing = -1;
    xkit::waitUntil(
        [&] {
            const xkit::XImagePixels real = display.clientPixels(window);
            if (real.width != expected.width || real.height != expected.height) return false;
            differing = 0;
            for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); ++y)
                for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x)
                    differing += (real.at(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
            return differing == 0;
        },
        timeoutSeconds);
    return differing;
}

}  // namespace realwindow
