/*
 * Paints a two-by-two bitmap, or the surface of a second canvas, through picture brushes and
 * direct draw calls, then probes single pixels of the result. Each test works on its own canvas,
 * which starts transparent, so alpha 0 means that nothing was painted there. The four bitmap
 * pixels have different colours, so one probe shows which source pixel landed at a place. Colours
 * are compared exactly where no mixing may happen, and with a tolerance where an opacity has to be
 * rounded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PixelProbe.h"
#include "plat/graphics/Bitmap.h"
#include "plat/graphics/Canvas.h"

using namespace plat::gfx;
using namespace plat::gfx::testing;

namespace {

constexpr AlphaColor kA = 0xFFFF0000u, kB = 0xFF00FF00u, kC = 0xFF0000FFu, kD = 0xFFFFFFFFu;

// 2 x 2: A B / C D
std::shared_ptr<Bitmap> quad() { return Bitmap::fromArgb(2, 2, std::vector<AlphaColor>{kA, kB, kC, kD}); }

}  // namespace

TEST(BitmapBrush, TileRepeatsFromTheRectanglesCorner) {
    Canvas c(12, 12);
    // The pattern starts at (2, 2), so pixel (x, y) shows source pixel ((x - 2) % 2, (y - 2) % 2):
    // (7, 7) gives (1, 1), which is D, and (8, 4) gives (0, 0), which is A.
    c.fillRect({2, 2, 10, 10}, Brush::picture(quad(), Brush::WrapMode::Tile));
    EXPECT_EQ(colorAt(c, 2, 2), kA);
    EXPECT_EQ(colorAt(c, 3, 2), kB);
    EXPECT_EQ(colorAt(c, 2, 3), kC);
    EXPECT_EQ(colorAt(c, 7, 7), kD);
    EXPECT_EQ(colorAt(c, 8, 4), kA);
    // Right and bottom edges are exclusive: the fill covers 2 to 9, so 1 and 10 are the nearest
    // pixels that must stay clear.
    EXPECT_EQ(alphaAt(c, 1, 1), 0);
    EXPECT_EQ(alphaAt(c, 10, 10), 0);
}

TEST(BitmapBrush, TileOriginalPaintsOnce) {
    Canvas c(12, 12);
    c.fillRect({2, 2, 10, 10}, Brush::picture(quad(), Brush::WrapMode::TileOriginal));
    EXPECT_EQ(colorAt(c, 3, 3), kD);
    // The single copy takes up pixels 2 and 3 only, so (4, 4) is still inside the rectangle but
    // has no picture.
    EXPECT_EQ(alphaAt(c, 4, 4), 0);
    EXPECT_EQ(alphaAt(c, 8, 2), 0);
}

TEST(BitmapBrush, TileStretchCoversTheRectangle) {
    Canvas c(40, 40);
    c.fillRect({0, 0, 40, 40}, Brush::picture(quad(), Brush::WrapMode::TileStretch));
    // Each source pixel grows to about 20 x 20. The probes keep to the corners, far from the seams
    // at 20 where smoothing may mix neighbours.
    EXPECT_EQ(colorAt(c, 1, 1), kA);
    EXPECT_EQ(colorAt(c, 38, 1), kB);
    EXPECT_EQ(colorAt(c, 1, 38), kC);
    EXPECT_EQ(colorAt(c, 38, 38), kD);
}

TEST(BitmapBrush, OpacityAppliesToPictures) {
    Canvas c(4, 4);
    c.fillRect({0, 0, 4, 4}, Brush::picture(quad()), 0.5f);
    EXPECT_NEAR(alphaAt(c, 0, 0), 128, 1);
    // D at (1, 1) also shows that the default wrap mode keeps the picture's own size; stretched
    // over 4 x 4, that place would belong to A.
    EXPECT_TRUE(near(colorAt(c, 1, 1), withOpacity(kD, 0.5f), 2));
}

TEST(DrawBitmap, NearestScalingKeepsBlocksSharp) {
    Canvas c(20, 20);
    // The final false turns smoothing off. Each source pixel becomes a 10 x 10 block, so the
    // colour must change between 9 and 10 with no mixed column or row.
    c.drawBitmap(*quad(), {0, 0, 2, 2}, {0, 0, 20, 20}, 1, false);
    EXPECT_EQ(colorAt(c, 0, 0), kA);
    EXPECT_EQ(colorAt(c, 9, 9), kA);
    EXPECT_EQ(colorAt(c, 10, 9), kB);
    EXPECT_EQ(colorAt(c, 9, 10), kC);
    EXPECT_EQ(colorAt(c, 19, 19), kD);
}

TEST(DrawBitmap, SourcePieceFillsTheDestinationWithoutItsNeighbours) {
    Canvas c(20, 20);
    // Smooth scaling of one pixel must not blend in the pixels around it in the sheet.
    c.drawBitmap(*quad(), {1, 0, 2, 1}, {0, 0, 20, 20}, 1, true);
    // The outermost pixels are the critical ones: a filter reading past the piece would mix in A
    // along the left edge and D along the bottom.
    EXPECT_EQ(colorAt(c, 0, 0), kB);
    EXPECT_EQ(colorAt(c, 10, 10), kB);
    EXPECT_EQ(colorAt(c, 19, 19), kB);
}

TEST(DrawBitmap, OneToOneCopiesPixelsExactly) {
    Canvas c(8, 8);
    const auto q = quad();
    c.drawBitmap(*q, {0, 0, 2, 2}, {3, 3, 5, 5});
    EXPECT_EQ(colorAt(c, 3, 3), kA);
    EXPECT_EQ(colorAt(c, 4, 3), kB);
    EXPECT_EQ(colorAt(c, 3, 4), kC);
    EXPECT_EQ(colorAt(c, 4, 4), kD);
    EXPECT_EQ(countInk(c, [](int x, int y) { return x < 3 || y < 3 || x > 4 || y > 4; }), 0);
}

TEST(DrawBitmap, TurnedPieceShowsNothingOfItsNeighboursInTheSheet) {
    // A green 6 x 6 piece in the middle of a red sheet.
    std::vector<AlphaColor> argb(10 * 10, 0xFFFF0000u);
    // The green piece spans 2 to 7, which leaves a red border two pixels wide around it for a
    // careless filter to pick up.
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x) argb[y * 10 + x] = kB;
    const auto sheet = Bitmap::fromArgb(10, 10, argb);
    Canvas c(40, 40);
    // The leftmost matrix applies first: turn, scale, then move. The move keeps the whole turned
    // piece on the 40 x 40 canvas.
    c.setMatrix(Matrix::rotation(0.17f) * Matrix::scaling(1.1f, 1.1f) * Matrix::translation(12, 8));
    c.drawBitmap(*sheet, {2, 2, 8, 8}, {5, 5, 23, 23});
    int green = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const AlphaColor seen = colorAt(c, x, y);
            // Transparent pixels have no red either, so the check can run over the whole canvas,
            // including the partly covered slanted edges.
            EXPECT_EQ(redOf(seen), 0) << x << "," << y;
            if (seen == kB) ++green;
        }
    // An empty canvas would pass the red check, so this demands a real picture. The piece covers
    // (18 * 1.1) squared, about 392 pixels; the limit is lower because blended edge pixels do not
    // equal kB exactly.
    EXPECT_GT(green, 300);
}

TEST(DrawBitmap, SourceOutsideThePictureLeavesThatPartOfTheDestinationAlone) {
    Canvas c(20, 10);
    // The source is two pixels wide but the bitmap ends after the first. Each source pixel maps to
    // ten columns, so 0 to 9 show B and 10 to 19 have nothing to show; B is not repeated into
    // them.
    c.drawBitmap(*quad(), {1, 0, 3, 1}, {0, 0, 20, 10}, 1, false);
    EXPECT_EQ(colorAt(c, 5, 5), kB);
    EXPECT_EQ(colorAt(c, 9, 5), kB);
    EXPECT_EQ(alphaAt(c, 10, 5), 0);
    EXPECT_EQ(alphaAt(c, 19, 5), 0);
}

TEST(DrawBitmap, OpacityAndBadRectangles) {
    Canvas c(10, 10);
    const auto q = quad();
    c.drawBitmap(*q, {0, 0, 2, 2}, {0, 0, 10, 10}, 0.5f, false);
    EXPECT_NEAR(alphaAt(c, 2, 2), 128, 1);
    Canvas untouched(10, 10);
    // A source without width, a NaN destination edge and a source wholly outside the bitmap: each
    // must paint nothing and throw nothing.
    untouched.drawBitmap(*q, {0, 0, 0, 2}, {0, 0, 10, 10});
    untouched.drawBitmap(*q, {0, 0, 2, 2}, {0, 0, std::nanf(""), 10});
    untouched.drawBitmap(*q, {5, 5, 9, 9}, {0, 0, 10, 10});
    EXPECT_EQ(countInk(untouched, [](int, int) { return true; }), 0);
}

TEST(DrawSurface, LayerIsPaintedThroughTheCurrentMatrix) {
    Canvas layer(10, 10);
    layer.clear(kB);
    Canvas screen(40, 40);
    // A quarter turn about the point (20, 20): the layer, placed right of that point,
    // ends up below it.
    screen.setMatrix(Matrix::translation(-20, -20) * Matrix::rotation(3.14159265f / 2) * Matrix::translation(20, 20));
    // The layer's centre (30, 20) lies 10 right of the pivot and turns to (20, 30), so the painted
    // area is x 15 to 25, y 25 to 35. The count below allows one more pixel around it for edges
    // that the rounded angle softens.
    screen.drawSurface(layer.surface(), {25, 15, 35, 25});
    EXPECT_EQ(colorAt(screen, 20, 30), kB);
    EXPECT_EQ(alphaAt(screen, 30, 20), 0);
    EXPECT_EQ(countInk(screen, [](int x, int y) { return x < 14 || x > 25 || y < 24 || y > 35; }), 0);
    EXPECT_GE(countInk(screen, [](int, int) { return true; }), 100);
}

TEST(DrawSurface, StretchesAndFades) {
    Canvas layer(2, 2);
    layer.clear(kA);
    Canvas screen(20, 20);
    screen.drawSurface(layer.surface(), {0, 0, 20, 20}, 0.5f);
    // Opposite corners are probed because stretching must not fade the picture out towards its
    // edges.
    EXPECT_NEAR(alphaAt(screen, 0, 0), 128, 1);
    EXPECT_NEAR(alphaAt(screen, 19, 19), 128, 1);
}
