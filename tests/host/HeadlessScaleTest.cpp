// The headless host at a display scale: sizes and input stay logical, the screen it keeps
// is in physical pixels.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "plat/host/DisplayScale.h"
#include "plat/host/HeadlessHost.h"

using namespace plat::host;

namespace {

// Builds a HeadlessHost with a display scale and takes one window through creation, a partial
// present and a resize. Client sizes go in and come back logical, while frame() and present() work
// in those sizes times the scale. A second test covers the scales the constructor rejects.
TEST(HeadlessScaleTest, TheScreenIsPhysicalWhileSizesStayLogical) {
    HeadlessHost host(1.5);
    EXPECT_EQ(host.displayScale(), 1.5);
    WindowOptions options;
    options.clientWidth = 101;
    options.clientHeight = 40;
    const WindowId window = host.createWindow(options);
    int width = 0, height = 0;
    host.clientSize(window, width, height);
    EXPECT_EQ(width, 101);
    EXPECT_EQ(height, 40);
    EXPECT_EQ(host.frame(window).width, 152);  // 151.5 rounded up: the frame covers the window
    EXPECT_EQ(host.frame(window).height, 60);

    std::vector<std::uint32_t> pixels(152 * 60, 0xFF808080u);
    // At 1.5 the logical span 10 to 15 becomes 15 to 22.5, and the far edge rounds out to 23,
    // hence 8 pixels. Pixel 22 is therefore copied, while 23 keeps its initial 0.
    const IntRect dirty[] = {physicalRect({10, 10, 5, 5}, 1.5)};
    EXPECT_EQ(dirty[0], (IntRect{15, 15, 8, 8}));
    host.present(window, PixelView{pixels.data(), 152, 60, 152 * 4}, dirty);
    EXPECT_EQ(host.frame(window).pixel(15, 15), 0xFF808080u);
    EXPECT_EQ(host.frame(window).pixel(22, 22), 0xFF808080u);
    EXPECT_EQ(host.frame(window).pixel(23, 23), 0u);

    host.resize(window, 60, 30);
    Event resized;
    // Drops whatever is queued ahead of the Resized event.
    while (host.waitEvent(resized, std::nullopt) && resized.type != EventType::Resized) {
    }
    EXPECT_EQ(resized.width, 60);
    EXPECT_EQ(resized.height, 30);
    EXPECT_EQ(host.frame(window).width, 90);
    EXPECT_EQ(host.frame(window).height, 45);
}

TEST(HeadlessScaleTest, AScaleOutsideTheUsableRangeIsRefused) {
    // NaN fails every ordered comparison, so a plain "below minimum or above maximum" check would
    // let it through.
    for (double bad : {0.0, 0.25, -2.0, 9.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(HeadlessHost{bad}, std::invalid_argument) << bad;
}

}  // namespace
