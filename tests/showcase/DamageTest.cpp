// What the window repaints: nothing while idle, and after a change only about the controls
// that changed, as the host sees the presented rectangles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

namespace host = plat::host;
using plat::gfx::RectF;

// Pixels of `r` outside every area of `allowed`, counted on a grid of whole pixels.
std::int64_t pixelsOutside(const host::IntRect& r, const std::vector<RectF>& allowed) {
    std::int64_t outside = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
            const plat::gfx::PointF centre{x + 0.5f, y + 0.5f};
            if (std::none_of(allowed.begin(), allowed.end(), [&](const RectF& a) { return a.contains(centre); }))
                ++outside;
        }
    return outside;
}

bool covers(const std::vector<host::IntRect>& rects, const RectF& area) {
    return std::any_of(rects.begin(), rects.end(), [&](const host::IntRect& r) {
        return r.x <= area.left && r.y <= area.top && r.x + r.width >= area.right && r.y + r.height >= area.bottom;
    });
}

class DamageTest : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    TForm1& f = driver.form();

    void SetUp() override { driver.host().takePresentedRects(driver.window()); }
    // Where a control draws, with the pixel of anti-aliasing either side the window adds.
    static RectF drawn(const plat::TControl& c) { return c.PaintBounds().inflated(2, 2); }
    // What merging rectangles may add beyond the areas that changed: a small square's worth.
    static constexpr std::int64_t kAllowance = 64 * 64;
};

TEST_F(DamageTest, AnIdleWindowPresentsNothing) {
    const auto presents = driver.host().presentCount(driver.window());
    for (int i = 0; i < 10; ++i) {
        driver.host().advance(0.5);
        driver.pump();
    }
    EXPECT_EQ(driver.host().presentCount(driver.window()), presents);
    EXPECT_TRUE(driver.host().takePresentedRects(driver.window()).empty());
}

TEST_F(DamageTest, ACheckBoxClickRepaintsTheBoxAndTheLabelOnly) {
    const std::vector<RectF> changed{drawn(*f.CheckBox2), drawn(*f.Label1)};
    driver.clickOn(*f.CheckBox2);
    ASSERT_EQ(f.Label1->Text(), "CheckBox2 is checked");
    const auto rects = driver.host().takePresentedRects(driver.window());
    ASSERT_FALSE(rects.empty());
    std::int64_t outside = 0;
    for (const auto& r : rects) outside += pixelsOutside(r, changed);
    EXPECT_LE(outside, kAllowance) << "painted beyond the box and the label";
    EXPECT_TRUE(covers(rects, f.CheckBox2->AbsoluteRect()));
    EXPECT_TRUE(covers(rects, f.Label1->AbsoluteRect()));
}

TEST_F(DamageTest, ATurnRepaintsTheOldAndTheNewPanelAreas) {
    const RectF before = drawn(*f.Panel1);
    driver.clickOn(*f.Button3);
    ASSERT_NE(f.Panel1->RotationAngle(), 0.0f);
    const RectF after = drawn(*f.Panel1);
    const auto rects = driver.host().takePresentedRects(driver.window());
    ASSERT_FALSE(rects.empty());
    const std::vector<RectF> changed{before, after, drawn(*f.Button3)};
    std::int64_t outside = 0;
    for (const auto& r : rects) outside += pixelsOutside(r, changed);
    EXPECT_LE(outside, kAllowance);
    EXPECT_TRUE(covers(rects, before.inflated(-2, -2)));
    EXPECT_TRUE(covers(rects, after.inflated(-2, -2)));
}

}  // namespace
}  // namespace showcase::testing
