/*
 * Checks the box blur and the tint on small canvases whose results can be worked out by hand. Both
 * change a surface in place within a rectangle, so each test draws first, applies the effect and
 * then reads single pixels. Values read directly are premultiplied, and small tolerances allow for
 * rounding.
 */
#include <gtest/gtest.h>

#include "PixelProbe.h"
#include "plat/graphics/Blur.h"
#include "plat/graphics/Canvas.h"

using namespace plat::gfx;
using namespace plat::gfx::testing;

namespace {

// Adds up coverage over the whole surface, which a blur should spread out but not create or lose,
// apart from rounding.
int alphaSum(const Surface& s) {
    int sum = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) sum += static_cast<int>(s.pixel(x, y) >> 24);
    return sum;
}

}  // namespace

TEST(Blur, OnePixelSpreadsEvenlyOverTheBox) {
    Canvas c(11, 11);
    c.fillRect({5, 5, 6, 6}, Brush::solid(0xFFFFFFFFu));
    blur(c.surface(), {0, 0, 11, 11}, 1);
    for (int y = 4; y <= 6; ++y)
        for (int x = 4; x <= 6; ++x) EXPECT_EQ(c.pixel(x, y), 0x1C1C1C1Cu) << x << "," << y;  // 255 / 9
    EXPECT_EQ(c.pixel(3, 5), 0u);
    EXPECT_EQ(c.pixel(5, 7), 0u);
}

TEST(Blur, ThreePassesSpreadFurtherAndKeepTheTotal) {
    Canvas c(21, 21);
    c.fillRect({8, 8, 13, 13}, Brush::solid(0xFF00FF00u));
    const int before = alphaSum(c.surface());
    blur(c.surface(), {0, 0, 21, 21}, 2, 3);
    EXPECT_GT(c.pixel(3, 10) >> 24, 0u);       // 5 pixels out: 3 passes of radius 2 reach 6
    EXPECT_EQ(c.pixel(1, 10), 0u);
    // The square holds 25 * 255 = 6375 of alpha, so rounding may shift the sum by 127 at most.
    EXPECT_NEAR(alphaSum(c.surface()), before, before / 50);
    // premultiplied stays valid: no channel above its alpha
    const std::uint32_t p = c.pixel(6, 10);
    EXPECT_LE((p >> 8) & 0xFF, p >> 24);
}

TEST(Blur, OnlyTheAreaChanges) {
    Canvas c(20, 10);
    c.clear(0xFFFF0000u);
    c.fillRect({0, 0, 10, 10}, Brush::solid(0xFF0000FFu));
    // Radius 2 averages five columns. Around x = 10 these are two blue and three red, so red is
    // 3/5 of 255, 0x99, and blue 2/5, 0x66.
    blur(c.surface(), {5, 0, 15, 10}, 2);
    EXPECT_EQ(colorAt(c, 4, 5), 0xFF0000FFu);   // left of the area: untouched
    EXPECT_EQ(colorAt(c, 15, 5), 0xFFFF0000u);  // right of it: untouched
    // Inside, the blue/red edge at x = 10 is blended, and the area's own edges fade,
    // since outside counts as transparent.
    EXPECT_TRUE(near(colorAt(c, 10, 5), 0xFF990066u, 2));
    EXPECT_LT(c.pixel(5, 5) >> 24, 255u);
}

TEST(Blur, NothingHappensForNoRadiusOrAnAreaOffTheSurface) {
    Canvas c(10, 10);
    c.fillRect({2, 2, 5, 5}, Brush::solid(0xFFFFFFFFu));
    const Canvas& view = c;
    const std::uint32_t before = view.pixel(2, 2);
    // In turn: no radius, no passes, an area off the surface and an inverted area.
    blur(c.surface(), {0, 0, 10, 10}, 0);
    blur(c.surface(), {0, 0, 10, 10}, 3, 0);
    blur(c.surface(), {20, 20, 30, 30}, 3);
    blur(c.surface(), {5, 5, 2, 2}, 3);
    EXPECT_EQ(view.pixel(2, 2), before);
    EXPECT_EQ(view.pixel(1, 1), 0u);
}

TEST(Tint, KeepsCoverageAndTakesTheColour) {
    Canvas c(4, 1);
    c.fillRect({0, 0, 1, 1}, Brush::solid(0xFFFFFFFFu));
    c.fillRect({1, 0, 2, 1}, Brush::solid(0x80FFFFFFu));
    tint(c.surface(), {0, 0, 4, 1}, 0xFF6BD2EEu);
    EXPECT_EQ(colorAt(c, 0, 0), 0xFF6BD2EEu);
    EXPECT_TRUE(near(colorAt(c, 1, 0), 0x806BD2EEu, 2));
    EXPECT_EQ(c.pixel(2, 0), 0u);
    // The tint's own alpha scales the coverage, so the opaque pixel drops to 0x80.
    tint(c.surface(), {0, 0, 4, 1}, 0x80000000u);
    EXPECT_EQ(c.pixel(0, 0) >> 24, 0x80u);
}
