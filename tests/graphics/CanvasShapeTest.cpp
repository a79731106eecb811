/*
 * Fills and strokes simple shapes on small canvases and checks which pixels they cover. Each test
 * draws first, then reads single pixels for full or missing coverage and counts ink over whole
 * regions to catch strays. The expected positions rest on two rules: a fill leaves out its right
 * and bottom edge, and a stroke is centred on its outline, half the thickness to either side.
 * Gradients are compared with a tolerance, since a pixel is sampled at its centre and not at the
 * exact end of the run.
 */
#include <gtest/gtest.h>

#include "PixelProbe.h"
#include "plat/graphics/Canvas.h"

using namespace plat::gfx;
using namespace plat::gfx::testing;

namespace {

constexpr AlphaColor kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kGreen = 0xFF00FF00u;

}  // namespace

TEST(CanvasFill, RectangleCoversExactlyItsPixels) {
    Canvas c(20, 20);
    c.fillRect({5, 5, 15, 15}, Brush::solid(kRed));
    EXPECT_EQ(colorAt(c, 5, 5), kRed);
    EXPECT_EQ(colorAt(c, 14, 14), kRed);
    // The two counts work together: no ink outside and 100 pixels in total leave no gap in the 10
    // x 10 area.
    EXPECT_EQ(countInk(c, [](int x, int y) { return x < 5 || y < 5 || x >= 15 || y >= 15; }), 0);
    EXPECT_EQ(countInk(c, [](int, int) { return true; }), 100);
}

TEST(CanvasFill, OnlyTheChosenCornersAreRounded) {
    Canvas c(40, 40);
    // The arc's centre is (10, 10). The middle of pixel (1, 1) is about 12 away from it, beyond
    // the radius of 10, while that of (5, 5) is about 6.4 away and therefore filled.
    c.fillRect({0, 0, 40, 40}, 10, 10, Corners::TopLeft | Corners::BottomRight, Brush::solid(kRed));
    EXPECT_EQ(alphaAt(c, 0, 0), 0);
    EXPECT_EQ(alphaAt(c, 1, 1), 0);
    EXPECT_EQ(alphaAt(c, 39, 39), 0);
    EXPECT_EQ(colorAt(c, 39, 0), kRed);  // square corners
    EXPECT_EQ(colorAt(c, 0, 39), kRed);
    EXPECT_EQ(colorAt(c, 20, 0), kRed);  // the straight edge between them
    EXPECT_EQ(colorAt(c, 5, 5), kRed);   // inside the curve
}

TEST(CanvasFill, RadiusIsLimitedToHalfTheSide) {
    Canvas a(40, 20), b(40, 20);
    // Each radius is limited by its own axis: 100 becomes 20 across and 10 down, which turns the
    // rectangle into an ellipse. The result must match the explicit radii pixel for pixel.
    a.fillRect({0, 0, 40, 20}, 100, 100, Corners::All, Brush::solid(kRed));
    b.fillRect({0, 0, 40, 20}, 20, 10, Corners::All, Brush::solid(kRed));
    EXPECT_TRUE(samePixels(a, b));
    EXPECT_EQ(colorAt(a, 20, 10), kRed);
}

TEST(CanvasFill, LinearGradientRunsFromStartToStop) {
    Canvas c(10, 100);
    // Without start and stop points the gradient runs from top to bottom. Row 50 is sampled at
    // 50.5 / 100, slightly past the middle, hence the wider tolerance there.
    c.fillRect({0, 0, 10, 100}, Brush::linear({{kRed, 0}, {kBlue, 1}}));
    EXPECT_TRUE(near(colorAt(c, 5, 0), kRed, 2));
    EXPECT_TRUE(near(colorAt(c, 5, 99), kBlue, 2));
    EXPECT_TRUE(near(colorAt(c, 5, 50), 0xFF800080u, 3));

    Canvas h(100, 10);
    // The points are fractions of the rectangle, not pixels: {1, 0} is its right edge.
    h.fillRect({0, 0, 100, 10}, Brush::linear({{kRed, 0}, {kBlue, 1}}, {0, 0}, {1, 0}));
    EXPECT_TRUE(near(colorAt(h, 0, 5), kRed, 2));
    EXPECT_TRUE(near(colorAt(h, 99, 5), kBlue, 2));
}

TEST(CanvasFill, GradientFollowsTheRectangleNotTheCanvas) {
    Canvas c(100, 100);
    c.fillRect({0, 60, 100, 80}, Brush::linear({{kRed, 0}, {kBlue, 1}}));
    // Over only 20 rows the first centre already lies 0.5 / 20 = 2.5% into the run, about 6 of 255
    // per channel. Measured over the whole canvas, row 60 would be more blue than red.
    EXPECT_TRUE(near(colorAt(c, 50, 60), kRed, 12));
    EXPECT_TRUE(near(colorAt(c, 50, 79), kBlue, 12));
}

TEST(CanvasFill, TwoStopsAtOneOffsetMakeAHardEdge) {
    Canvas c(4, 100);
    const AlphaColor upper = 0xFF626262u, lower = 0xFF505050u;
    // The double stop lies at row 50. Both halves are flat, so the probes just above and below it
    // can demand the exact colours.
    c.fillRect({0, 0, 4, 100}, Brush::linear({{upper, 0}, {upper, 0.5f}, {lower, 0.5f}, {lower, 1}}));
    EXPECT_EQ(colorAt(c, 1, 10), upper);
    EXPECT_EQ(colorAt(c, 1, 48), upper);
    EXPECT_EQ(colorAt(c, 1, 51), lower);
    EXPECT_EQ(colorAt(c, 1, 90), lower);
}

TEST(CanvasFill, RadialGradientRunsFromTheCentreOut) {
    Canvas c(100, 50);
    c.fillRect({0, 0, 100, 50}, Brush::radial({{kRed, 0}, {kBlue, 1}}));
    EXPECT_TRUE(near(colorAt(c, 50, 25), kRed, 8));
    // Past the last stop its colour continues, so the corners are blue rather than transparent.
    EXPECT_TRUE(near(colorAt(c, 0, 0), kBlue, 2));    // outside the inscribed ellipse
    EXPECT_TRUE(near(colorAt(c, 99, 25), kBlue, 8));  // its edge, on the long axis
}

TEST(CanvasFill, InvisibleBrushesDrawNothing) {
    Canvas c(10, 10);
    // Five kinds of nothing: no brush, a colour with alpha 0, a gradient without stops, a missing
    // bitmap and a visible brush at opacity 0.
    c.fillRect({0, 0, 10, 10}, Brush::none());
    c.fillRect({0, 0, 10, 10}, Brush::solid(0x00FF0000u));
    c.fillRect({0, 0, 10, 10}, Brush::linear({}));
    c.fillRect({0, 0, 10, 10}, Brush::picture(nullptr));
    c.fillRect({0, 0, 10, 10}, Brush::solid(kRed), 0);
    EXPECT_EQ(countInk(c, [](int, int) { return true; }), 0);
}

TEST(CanvasFill, OpacityScalesCoverage) {
    Canvas c(10, 10);
    c.fillRect({0, 0, 10, 10}, Brush::solid(0xFFFFFFFFu), 0.5f);
    EXPECT_NEAR(alphaAt(c, 5, 5), 128, 1);
    c.clear(0);
    // Equal stops make a flat colour that still takes the gradient route, so opacity is tested
    // there too: 0.25 * 255 is about 64.
    c.fillRect({0, 0, 10, 10}, Brush::linear({{kRed, 0}, {kRed, 1}}), 0.25f);
    EXPECT_NEAR(alphaAt(c, 5, 5), 64, 1);
}

TEST(CanvasFill, EllipseLeavesItsBoxCornersEmpty) {
    Canvas c(40, 20);
    c.fillEllipse({0, 0, 40, 20}, Brush::solid(kGreen));
    EXPECT_EQ(colorAt(c, 20, 10), kGreen);
    EXPECT_EQ(colorAt(c, 1, 10), kGreen);
    EXPECT_EQ(alphaAt(c, 0, 0), 0);
    EXPECT_EQ(alphaAt(c, 39, 19), 0);
    // For the centre (4.5, 2.5) the ellipse equation gives 0.60 + 0.56 = 1.16, more than 1, so
    // this pixel is just outside.
    EXPECT_EQ(alphaAt(c, 4, 2), 0);
}

TEST(CanvasFill, PathIsStretchedOntoTheTarget) {
    Path triangle;  // the top-left half of a 10 x 10 square
    triangle.moveTo({100, 100});
    triangle.lineTo({110, 100});
    triangle.lineTo({100, 110});
    triangle.close();
    Canvas c(60, 60);
    // The path's bounds, 100 to 110, are mapped onto 10 to 50: moved and enlarged four times. The
    // slanted side then runs along x + y = 60, which leaves (47, 10) inside and (45, 45) outside.
    c.fillPath(triangle, {10, 10, 50, 50}, Brush::solid(kRed));
    EXPECT_EQ(colorAt(c, 11, 11), kRed);
    EXPECT_EQ(colorAt(c, 47, 10), kRed);
    EXPECT_EQ(colorAt(c, 10, 47), kRed);
    EXPECT_EQ(alphaAt(c, 45, 45), 0);
    EXPECT_EQ(countInk(c, [](int x, int y) { return x < 10 || y < 10 || x >= 50 || y >= 50; }), 0);
}

TEST(CanvasStroke, OnlyTheChosenSidesAreDrawn) {
    const RectF box{4, 4, 16, 16};
    const StrokeStyle twoPixels{2};
    Canvas top(20, 20);
    top.strokeRect(box, 0, 0, Corners::None, Sides::Top, Brush::solid(kRed), twoPixels);
    EXPECT_EQ(colorAt(top, 10, 3), kRed);  // the stroke is centred: rows 3 and 4
    EXPECT_EQ(colorAt(top, 10, 4), kRed);
    EXPECT_EQ(alphaAt(top, 10, 5), 0);
    EXPECT_EQ(alphaAt(top, 3, 10), 0);   // left side
    EXPECT_EQ(alphaAt(top, 10, 16), 0);  // bottom side
    EXPECT_EQ(alphaAt(top, 16, 10), 0);  // right side

    Canvas all(20, 20);
    all.strokeRect(box, 0, 0, Corners::None, Sides::All, Brush::solid(kRed), twoPixels);
    // One probe for each side: top, left, bottom, right. The box edges at 4 and 16 put the stroke
    // on pixels 3 to 4 and 15 to 16.
    for (auto [x, y] : {std::pair{10, 3}, {3, 10}, {10, 16}, {16, 10}}) EXPECT_EQ(colorAt(all, x, y), kRed);
    EXPECT_EQ(alphaAt(all, 10, 10), 0);
}

TEST(CanvasStroke, AdjacentSidesKeepTheirRoundedCorner) {
    Canvas c(40, 40);
    c.strokeRect({5, 5, 35, 35}, 10, 10, Corners::All, Sides::Top | Sides::Right, Brush::solid(kRed), {2});
    EXPECT_EQ(alphaAt(c, 35, 5), 0);      // the corner itself is cut off by the curve
    // The top right arc has its centre at (25, 15) and is drawn between radius 9 and 11; the
    // middle of this pixel is about 10.6 away.
    EXPECT_GT(alphaAt(c, 32, 7), 0);      // the curve between top and right
    EXPECT_EQ(alphaAt(c, 7, 7), 0);       // no curve towards the missing left side
    // The top left curve would end at x = 15, so the top side starts there; the limit of 14 leaves
    // one pixel for a soft end.
    EXPECT_EQ(countInk(c, [](int x, int) { return x < 14; }), 0);  // top stops where that curve would begin
}

TEST(CanvasStroke, DashesLeaveGaps) {
    Canvas solid(40, 10), dashed(40, 10);
    solid.drawLine({0, 5}, {40, 5}, Brush::solid(kRed), {2});
    StrokeStyle dash{2};
    dash.dash = StrokeStyle::Dash::Dash;  // 6 on, 2 off
    dashed.drawLine({0, 5}, {40, 5}, Brush::solid(kRed), dash);
    EXPECT_EQ(colorAt(solid, 7, 4), kRed);
    EXPECT_EQ(colorAt(dashed, 3, 4), kRed);
    // The pattern repeats every 8 pixels: 0 to 5 are painted, 6 and 7 are the gap, and the next
    // dash begins at 8.
    EXPECT_EQ(alphaAt(dashed, 7, 4), 0);
    EXPECT_EQ(colorAt(dashed, 9, 4), kRed);
    EXPECT_EQ(alphaAt(dashed, 3, 7), 0);
}

TEST(CanvasStroke, ZeroOrNaNThicknessDrawsNothing) {
    Canvas c(20, 20);
    // The braces build a StrokeStyle from its thickness. A negative one counts as nothing to draw
    // as well.
    c.strokeRect({2, 2, 18, 18}, 0, 0, Corners::None, Sides::All, Brush::solid(kRed), {0});
    c.strokeEllipse({2, 2, 18, 18}, Brush::solid(kRed), {std::nanf("")});
    c.drawLine({0, 0}, {20, 20}, Brush::solid(kRed), {-1});
    EXPECT_EQ(countInk(c, [](int, int) { return true; }), 0);
}
