// The real program in a private X server whose session publishes a display scale, as
// desktops set to 200 % or 150 % do: the window is that much larger in pixels and shows what
// the headless window shows at that scale.

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <string>

#include "ShowcaseDriver.h"
#include "xkit/ChildProcess.h"
#include "xkit/Wait.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

namespace {

using namespace xkit;

constexpr double kTimeout = 20;
constexpr const char* kTitle = "Form1 (Showcase example)";

// Sizes follow from a 640 x 480 window at 96 dpi: 192 / 96 = 2 gives 1280 x 960, and 144 / 96 =
// 1.5 gives 960 x 720.
TEST(ScaledRealWindowTest, TheWindowOpensAtThePublishedScaleAndShowsTheHeadlessFrameAtIt) {
    if (!XvfbServer::available()) GTEST_FAIL() << "Xvfb is not installed (tools/setup installs it)";
    struct Case {
        const char* dpi;
        double scale;
        int width, height;
    };
    for (const Case& c : {Case{"192", 2, 1280, 960}, Case{"144", 1.5, 960, 720}}) {
        SCOPED_TRACE(std::string("Xft.dpi ") + c.dpi);
        // A new server for each case keeps one case's resources from reaching the next; its screen
        // has room for the larger window.
        XvfbServer server("1920x1200x24");
        XDisplay display(server.display());
        // Published before the program starts, so the scale is already there when the window
        // opens. The dpi entry sits between two others and has to be picked out of them.
        display.publishResources(std::string("Xft.antialias:\t1\nXft.dpi:\t") + c.dpi + "\nXft.rgba:\tnone\n");
        ChildProcess program({SHOWCASE_PATH}, {{"DISPLAY", server.display()}});
        const std::optional<XWindowId> window = display.waitForWindow(kTitle, kTimeout);
        ASSERT_TRUE(window) << "no window titled \"" << kTitle << "\" appeared";
        const WindowGeometry g = display.geometry(*window);
        EXPECT_EQ(g.width, c.width);
        EXPECT_EQ(g.height, c.height);

        showcase::testing::ShowcaseDriver driver(c.scale);
        const auto& expected = driver.host().frame(driver.window());
        ASSERT_EQ(expected.width, c.width);
        // Still 0 while the sizes disagree, so the verdict below rests on the wait's result and
        // not on this count.
        long differing = 0;
        const bool same = waitUntil(
            [&] {
                const XImagePixels real = display.clientPixels(*window);
                if (real.width != expected.width || real.height != expected.height) return false;
                // Counted afresh at each poll, so a failure reports only the last capture
                // compared. The mask leaves the top byte of each pixel out.
                differing = 0;
                for (int y = 0; y < real.height; ++y)
                    for (int x = 0; x < real.width; ++x)
                        differing += (real.at(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
                return differing == 0;
            },
            kTimeout);
        EXPECT_TRUE(same) << differing << " pixels differ from the headless frame";
        program.kill(SIGKILL);
    }
}

}  // namespace
