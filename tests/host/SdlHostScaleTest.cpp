// The SDL host on an X server whose session publishes a scale: windows and dialogs open
// that much larger, frames reach the screen pixel for pixel, and the pointer comes back
// logical.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plat/host/SdlHost.h"
#include "xkit/Wait.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

using namespace plat::host;

namespace {

TEST(SdlHostScaleTest, WindowsOpenAtTheirLogicalSizeTimesThePublishedScale) {
    if (!xkit::XvfbServer::available()) GTEST_SKIP() << "Xvfb is not installed";
    struct Case {
        const char* resources;  // nullptr: the session publishes none
        double scale;
        int width, height;      // of a 300 x 200 window, on the screen
    };
    for (const Case& c : {Case{nullptr, 1, 300, 200}, Case{"Xft.dpi:\t144\n", 1.5, 450, 300},
                          Case{"Xft.antialias:\t1\nXft.dpi:\t192\n", 2, 600, 400}}) {
        SCOPED_TRACE(c.resources ? c.resources : "no resources");
        xkit::XvfbServer server;
        xkit::XDisplay display(server.display());
        if (c.resources) display.publishResources(c.resources);
        setenv("DISPLAY", server.display().c_str(), 1);
        SdlHost host;
        EXPECT_EQ(host.displayScale(), c.scale);

        WindowOptions options;
        options.title = "scaled";
        options.clientWidth = 300;
        options.clientHeight = 200;
        const WindowId window = host.createWindow(options);
        host.showWindow(window);
        const std::optional<xkit::XWindowId> seen = display.waitForWindow("scaled", 10);
        ASSERT_TRUE(seen);
        EXPECT_EQ(display.geometry(*seen).width, c.width);
        EXPECT_EQ(display.geometry(*seen).height, c.height);
        int width = 0, height = 0;
        host.clientSize(window, width, height);
        EXPECT_EQ(width, 300);
        EXPECT_EQ(height, 200);

        // A frame of the window's physical size, its left half one colour, shows 1:1.
        std::vector<std::uint32_t> frame(static_cast<std::size_t>(c.width) * c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) frame[static_cast<std::size_t>(y) * c.width + x] = x < c.width / 2 ? 0xFF2040A0 : 0xFFE0C010;
        host.present(window, PixelView{frame.data(), c.width, c.height, c.width * 4}, {});
        const xkit::XImagePixels shown = display.clientPixels(*seen);
        ASSERT_EQ(shown.width, c.width);
        EXPECT_EQ(shown.at(c.width / 2 - 1, c.height - 1), 0xFF2040A0u);
        EXPECT_EQ(shown.at(c.width / 2, 0), 0xFFE0C010u);

        // The pointer put at a physical position arrives at the logical one.
        display.movePointer(*seen, static_cast<int>(120 * c.scale), static_cast<int>(80 * c.scale));
        std::optional<Event> moved;
        xkit::waitUntil(
            [&] {
                Event e;
                while (host.waitEvent(e, 0.02))
                    if (e.type == EventType::MouseMove) moved = e;
                return moved.has_value();
            },
            10);
        ASSERT_TRUE(moved) << "no pointer motion arrived";
        EXPECT_FLOAT_EQ(moved->x, 120.f);
        EXPECT_FLOAT_EQ(moved->y, 80.f);

        // A dialog (the message box) grows alike and is centred on its owner in pixels.
        WindowOptions box;
        box.kind = WindowKind::Dialog;
        box.title = "scaled box";
        box.clientWidth = 100;
        box.clientHeight = 60;
        box.owner = window;
        host.showWindow(host.createWindow(box));
        const std::optional<xkit::XWindowId> dialog = display.waitForWindow("scaled box", 10);
        ASSERT_TRUE(dialog);
        const xkit::WindowGeometry owner = display.geometry(*seen), g = display.geometry(*dialog);
        EXPECT_EQ(g.width, static_cast<int>(100 * c.scale));
        EXPECT_EQ(g.height, static_cast<int>(60 * c.scale));
        EXPECT_EQ(g.x, owner.x + (owner.width - g.width) / 2);
        EXPECT_EQ(g.y, owner.y + (owner.height - g.height) / 2);
    }
}

}  // namespace
