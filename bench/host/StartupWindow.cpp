// The smallest program on the SDL host that paints: a 640 × 480 main window with two colours
// (so a start-up timer can tell paint from a cleared window), running until it is closed.
// For timing exec-to-first-paint and idle cost with an external harness under Xvfb.
#include <cstdio>
#include <exception>
#include <vector>

#include "plat/host/DisplayScale.h"
#include "plat/host/SdlHost.h"

using namespace plat::host;

int main() {
    try {
        SdlHost host;
        WindowOptions options;
        options.title = "host start-up";
        const WindowId window = host.createWindow(options);
        host.showWindow(window);
        std::vector<std::uint32_t> pixels;
        auto paint = [&] {
            int width = 0, height = 0;
            host.clientSize(window, width, height);
            // The frame is in the display's pixels; the client size is logical.
            width = physicalPixels(width, host.displayScale());
            height = physicalPixels(height, host.displayScale());
            pixels.resize(static_cast<std::size_t>(width) * height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    pixels[static_cast<std::size_t>(y) * width + x] = y < height / 2 ? 0xFF2050A0 : 0xFFE0E0E0;
            host.present(window, {pixels.data(), width, height, width * 4}, {});
        };
        paint();
        Event event;
        while (host.waitEvent(event, std::nullopt)) {
            if (event.type == EventType::CloseRequested) return 0;
            if (event.type == EventType::Exposed || event.type == EventType::Resized) paint();
        }
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "host start-up: %s\n", error.what());
        return 1;
    }
}
