// The status bar's size grip, dragged by the user, resizes the window; the controls and the
// frame follow, and the window never shrinks past the grip.

#include <gtest/gtest.h>

#include "ShowcaseDriver.h"
#include "plat/controls/TSizeGrip.h"

namespace showcase::testing {
namespace {

TEST(SizeGrip, DraggingItResizesTheWindowAndTheControlsFollow) {
    ShowcaseDriver driver;
    TForm1& f = driver.form();
    auto* grip = f.StatusBar1->FindStylePart<plat::TSizeGrip>("sizegrip");
    ASSERT_NE(grip, nullptr);
    ASSERT_TRUE(grip->IsShown());
    int width = 0, height = 0;
    driver.host().clientSize(driver.window(), width, height);
    struct Case {
        float dx, dy;
        int width, height;
    };
    const auto from = driver.centreOf(*grip);
    for (const Case& c : {Case{40, 30, width + 40, height + 30}, Case{-100, -60, width - 100, height - 60},
                          Case{-5000, -5000, plat::TSizeGrip::kMinWindowSize, plat::TSizeGrip::kMinWindowSize}}) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
        const auto start = driver.centreOf(*grip);
        driver.press(start.x, start.y);
        // In two steps: the grip moves with the corner while the pointer goes on.
        driver.move(start.x + c.dx / 2, start.y + c.dy / 2);
        driver.move(start.x + c.dx, start.y + c.dy);
        driver.release(start.x + c.dx, start.y + c.dy);
        int w = 0, h = 0;
        driver.host().clientSize(driver.window(), w, h);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(driver.host().frame(driver.window()).width, c.width);
        EXPECT_EQ(f.ClientWidth(), c.width);
        EXPECT_EQ(f.ClientHeight(), c.height - f.MenuBarHeight());
        // The status bar stays along the bottom, with its grip in the corner.
        EXPECT_FLOAT_EQ(f.StatusBar1->AbsoluteRect().bottom, static_cast<float>(c.height));
        EXPECT_NEAR(grip->AbsoluteRect().right, static_cast<float>(c.width), 4);
        // Back to the start for the next case.
        const auto now = driver.centreOf(*grip);
        driver.press(now.x, now.y);
        driver.move(from.x, from.y);
        driver.release(from.x, from.y);
    }
    // A move with no press resizes nothing.
    driver.host().clientSize(driver.window(), width, height);
    const auto at = driver.centreOf(*grip);
    driver.move(at.x + 20, at.y + 20);
    int w = 0, h = 0;
    driver.host().clientSize(driver.window(), w, h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
}

}  // namespace
}  // namespace showcase::testing
