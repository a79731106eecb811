// A canvas at a display scale: drawn in logical pixels, rasterised at the surface's own.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "PixelProbe.h"
#include "plat/graphics/Canvas.h"
#include "plat/graphics/Text.h"

using namespace plat::gfx;
using namespace plat::gfx::testing;

namespace {

constexpr AlphaColor kBlue = 0xFF2040C0u;

TEST(CanvasScale, ShapesCoverTheirLogicalAreaInTheSurfacesPixels) {
    struct Case {
        double scale;
        int pixels;  // of a 10-pixel side
        int edge;    // the first surface pixel right of a 5-pixel wide rectangle
    };
    for (const Case& k : {Case{1, 10, 5}, Case{1.5, 15, 8}, Case{2, 20, 10}, Case{1.25, 13, 7}}) {
        SCOPED_TRACE("scale " + std::to_string(k.scale));
        Canvas c(10, 10, k.scale);
        EXPECT_EQ(c.width(), 10);
        EXPECT_EQ(c.pixelWidth(), k.pixels);
        EXPECT_EQ(c.pixelHeight(), k.pixels);
        c.save();
        c.setMatrix(Matrix::translation(0, 2));  // the matrix works in logical pixels
        c.fillRect({0, 0, 5, 8}, Brush::solid(kBlue));
        c.restore();
        EXPECT_EQ(colorAt(c, 0, static_cast<int>(std::ceil(2 * k.scale))), kBlue);
        EXPECT_EQ(colorAt(c, k.edge - 2, k.pixels - 2), kBlue);
        EXPECT_EQ(countInk(c, [&](int x, int y) { return x >= k.edge || y < static_cast<int>(2 * k.scale); }), 0)
            << "ink outside the rectangle's logical area";
        // Clipping works in logical pixels too.
        c.clear(0);
        c.clipRect({0, 0, 2, 2});
        c.fillRect({0, 0, 10, 10}, Brush::solid(kBlue));
        EXPECT_EQ(countInk(c, [&](int x, int y) { return x >= std::ceil(2 * k.scale) || y >= std::ceil(2 * k.scale); }), 0);
    }
}

TEST(CanvasScale, TextAt2HasTheSameExtentAndTwiceTheDetail) {
    const Font font{};
    TextOptions options;
    Canvas one(120, 30), two(120, 30, 2);
    one.fillText({0, 0, 120, 30}, "Hello World", font, 0xFF000000, options);
    two.fillText({0, 0, 120, 30}, "Hello World", font, 0xFF000000, options);
    auto inkColumns = [](const Canvas& c, double scale) {
        int first = c.pixelWidth(), last = -1;
        for (int x = 0; x < c.pixelWidth(); ++x)
            for (int y = 0; y < c.pixelHeight(); ++y)
                if (alphaAt(c, x, y) > 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::pair{first / scale, (last + 1) / scale};
    };
    const auto [left1, right1] = inkColumns(one, 1);
    const auto [left2, right2] = inkColumns(two, 2);
    EXPECT_NEAR(left2, left1, 1);
    EXPECT_NEAR(right2, right1, 1);
    // An enlarged picture would repeat each pixel in 2 x 2 blocks; drawn text does not.
    long uneven = 0;
    for (int y = 0; y + 1 < two.pixelHeight(); y += 2)
        for (int x = 0; x + 1 < two.pixelWidth(); x += 2)
            uneven += two.pixel(x, y) != two.pixel(x + 1, y) || two.pixel(x, y) != two.pixel(x, y + 1);
    EXPECT_GT(uneven, 50);
}

TEST(CanvasScale, ResizeKeepsTheScaleAndABadScaleIsRefused) {
    Canvas c(10, 10, 2);
    c.resize(30, 5);
    EXPECT_EQ(c.pixelWidth(), 60);
    EXPECT_EQ(c.pixelHeight(), 10);
    EXPECT_EQ(c.scale(), 2);
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(Canvas(10, 10, bad), std::invalid_argument) << bad;
    // A logical size whose pixels would exceed a surface is refused, not wrapped around.
    EXPECT_THROW(Canvas(20000, 10, 2), std::invalid_argument);
}

}  // namespace
