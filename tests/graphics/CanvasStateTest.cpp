/*
 * Exercises what a canvas keeps between drawing calls: the current matrix, the clip, and the
 * nesting of saves and layers. A drawing goes through the matrix and is then cut by the clip;
 * restore and endLayer bring back what was current at the matching save or beginLayer. Bad input
 * is handled in two ways. Unusable geometry draws nothing without an error, while unmatched calls,
 * bad sizes and pixel reads out of range throw and leave the canvas as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "PixelProbe.h"
#include "plat/graphics/Canvas.h"

using namespace plat::gfx;
using namespace plat::gfx::testing;

namespace {

constexpr AlphaColor kRed = 0xFFFF0000u;

int inkAnywhere(const Canvas& c) {
    return countInk(c, [](int, int) { return true; });
}

}  // namespace

TEST(CanvasState, ClipIsInCurrentCoordinatesAndEndsWithRestore) {
    Canvas c(30, 30);
    c.save();
    c.setMatrix(Matrix::translation(10, 10));
    // Set after the move, this clip covers surface pixels 10 to 14. The fill below reaches over
    // the whole canvas, so the clip alone decides where ink appears.
    c.clipRect({0, 0, 5, 5});
    c.fillRect({-10, -10, 20, 20}, Brush::solid(kRed));
    c.restore();
    EXPECT_EQ(colorAt(c, 10, 10), kRed);
    EXPECT_EQ(colorAt(c, 14, 14), kRed);
    EXPECT_EQ(countInk(c, [](int x, int y) { return x < 10 || y < 10 || x >= 15 || y >= 15; }), 0);

    c.fillRect({20, 20, 30, 30}, Brush::solid(kRed));  // the clip is gone
    EXPECT_EQ(colorAt(c, 25, 25), kRed);
    EXPECT_TRUE(c.matrix().isIdentity());
}

TEST(CanvasState, ClipBoundsReportTheVisibleArea) {
    Canvas c(100, 50);
    EXPECT_EQ(c.clipBounds(), (RectF{0, 0, 100, 50}));
    c.setMatrix(Matrix::scaling(2, 2));
    c.clipRect({10, 5, 20, 40});
    // Bounds are given in current coordinates: at scale 2 the 100 x 50 canvas measures 50 x 25, so
    // the clip's bottom edge drops from 40 to 25.
    EXPECT_EQ(c.clipBounds(), (RectF{10, 5, 20, 25}));
    // An unusable clip hides everything; it is not ignored, which would let later drawing through.
    c.clipRect({std::nanf(""), 0, 1, 1});
    EXPECT_TRUE(c.clipBounds().isEmpty());
    c.fillRect({0, 0, 50, 25}, Brush::solid(kRed));
    EXPECT_EQ(inkAnywhere(c), 0);
}

TEST(CanvasState, LayerOpacityAppliesToTheComposedGroup) {
    Canvas grouped(30, 10), separate(30, 10);
    grouped.beginLayer(0.5f);
    grouped.fillRect({0, 0, 20, 10}, Brush::solid(kRed));
    grouped.fillRect({10, 0, 30, 10}, Brush::solid(kRed));
    grouped.endLayer();
    separate.fillRect({0, 0, 20, 10}, Brush::solid(kRed), 0.5f);
    separate.fillRect({10, 0, 30, 10}, Brush::solid(kRed), 0.5f);

    EXPECT_NEAR(alphaAt(grouped, 5, 5), 128, 1);
    EXPECT_NEAR(alphaAt(grouped, 15, 5), 128, 1);  // the overlap doesn't show through
    // Drawn one by one, the second half-opaque fill adds half of what the first left uncovered:
    // 0.5 + 0.5 * 0.5 = 0.75, or 191 of 255.
    EXPECT_NEAR(alphaAt(separate, 15, 5), 191, 1);
}

TEST(CanvasState, LayerRestoresTheMatrixItWasOpenedWith) {
    Canvas c(20, 20);
    c.setMatrix(Matrix::translation(5, 5));
    c.beginLayer(1);
    c.setMatrix(Matrix::scaling(3, 3));
    c.endLayer();
    EXPECT_EQ(c.matrix(), Matrix::translation(5, 5));
    c.fillRect({0, 0, 1, 1}, Brush::solid(kRed));
    EXPECT_EQ(colorAt(c, 5, 5), kRed);
    // Had the scaling inside the layer survived, the unit square would cover pixels 0 to 2 instead
    // of just (5, 5).
    EXPECT_EQ(alphaAt(c, 6, 6), 0);
}

TEST(CanvasState, UnbalancedCallsAreReported) {
    Canvas c(4, 4);
    EXPECT_THROW(c.restore(), std::logic_error);
    EXPECT_THROW(c.endLayer(), std::logic_error);
    c.beginLayer(1);
    // Saves and layers nest in one order and each needs its own closing call. A refused call
    // leaves the open one in place, so the correct call after it still succeeds.
    EXPECT_THROW(c.restore(), std::logic_error);
    c.endLayer();
    c.save();
    EXPECT_THROW(c.endLayer(), std::logic_error);
    c.restore();
    // Still usable afterwards.
    c.fillRect({0, 0, 4, 4}, Brush::solid(kRed));
    EXPECT_EQ(colorAt(c, 2, 2), kRed);
}

TEST(CanvasState, BadGeometryDrawsNothingAndLeavesTheCanvasUsable) {
    Canvas c(20, 20);
    const float nan = std::nanf(""), inf = INFINITY;
    c.fillRect({nan, 0, 10, 10}, Brush::solid(kRed));
    c.fillRect({0, 0, inf, 10}, 2, 2, Corners::All, Brush::solid(kRed));
    c.fillEllipse({10, 10, 0, 0}, Brush::solid(kRed));
    c.drawLine({0, 0}, {nan, 5}, Brush::solid(kRed), {});
    // The NaN opacity is what stops this one; NaN radii alone still paint, as the end of the test
    // shows.
    c.fillRect({0, 0, 10, 10}, nan, nan, Corners::All, Brush::solid(kRed), nan);
    // Scales of zero, NaN or next to nothing and an infinite move: setMatrix accepts them all, and
    // each kind of drawing has to skip its work.
    for (const Matrix& bad : {Matrix::scaling(0, 0), Matrix::scaling(nan, 1), Matrix::scaling(-7.301569e-08f, -7.301569e-08f),
                              Matrix::translation(inf, 0)}) {
        c.setMatrix(bad);
        c.fillRect({0, 0, 20, 20}, Brush::solid(kRed));
        c.fillText({0, 0, 20, 20}, "x", Font{}, kRed, {});
        c.drawSurface(Canvas(2, 2).surface(), {0, 0, 20, 20});
        // Compared as bytes, because NaN is not equal to itself and == would fail on a matrix that
        // was kept unchanged.
        EXPECT_EQ(std::memcmp(&c.matrix(), &bad, sizeof bad), 0);  // kept as given, NaN included
    }
    EXPECT_EQ(inkAnywhere(c), 0);

    c.setMatrix(Matrix::identity());
    c.fillRect({0, 0, 10, 10}, nan, nan, Corners::All, Brush::solid(kRed));  // NaN radii: square corners
    EXPECT_EQ(colorAt(c, 0, 0), kRed);
}

TEST(CanvasState, ClearIgnoresMatrixAndClip) {
    Canvas c(10, 10);
    c.setMatrix(Matrix::scaling(0.1f, 0.1f));
    // Under this scale the clip is a single surface pixel, so (9, 9) can only change if clear
    // ignores both settings.
    c.clipRect({0, 0, 10, 10});
    c.clear(0x80FFFFFFu);
    // pixel() returns the stored, premultiplied value, so the expected colour has to be converted
    // first.
    EXPECT_EQ(c.pixel(9, 9), premultiply(0x80FFFFFFu));
    EXPECT_EQ(c.pixel(0, 0), premultiply(0x80FFFFFFu));
}

TEST(CanvasState, ResizeGivesAFreshSurfaceAndRefusesBadSizes) {
    Canvas c(10, 10);
    c.fillRect({0, 0, 10, 10}, Brush::solid(kRed));
    c.save();
    c.resize(30, 5);
    EXPECT_EQ(c.width(), 30);
    EXPECT_EQ(c.height(), 5);
    // The stride counts bytes, four to a pixel, and a row may be padded, so it is only bounded
    // from below.
    EXPECT_GE(c.stride(), 30 * 4);
    EXPECT_EQ(inkAnywhere(c), 0);
    EXPECT_THROW(c.restore(), std::logic_error);  // state went with the old surface
    EXPECT_THROW(c.resize(-1, 5), std::invalid_argument);
    EXPECT_EQ(c.width(), 30);  // unchanged after the refusal
    EXPECT_THROW(Canvas(40000, 1), std::invalid_argument);
    EXPECT_THROW(c.pixel(30, 0), std::out_of_range);
    // Zero is a valid size, unlike a negative one: drawing then has no pixels to reach and must
    // not throw.
    Canvas empty(0, 0);
    empty.fillRect({0, 0, 1, 1}, Brush::solid(kRed));
    EXPECT_EQ(empty.width(), 0);
}
