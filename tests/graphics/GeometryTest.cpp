/*
 * Checks the rectangle rules that drawing code relies on: which points count as inside, when a
 * rectangle is empty, and how rectangles are combined, grown and rounded to whole pixels. NaN
 * coordinates must lead to "not inside" or "empty".
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plat/graphics/Geometry.h"

using namespace plat::gfx;

TEST(RectF, ContainsItsEdgesButNothingBeyond) {
    const RectF r{10, 20, 30, 40};
    EXPECT_TRUE(r.contains({10, 20}));
    EXPECT_TRUE(r.contains({30, 40}));
    EXPECT_TRUE(r.contains({20, 30}));
    EXPECT_FALSE(r.contains({9.999f, 30}));
    EXPECT_FALSE(r.contains({20, 40.001f}));
    EXPECT_FALSE(r.contains({std::nanf(""), 30}));
}

TEST(RectF, IntersectionAndUnion) {
    const RectF a{0, 0, 10, 10}, b{5, 5, 20, 20}, far{50, 50, 60, 60};
    EXPECT_EQ(a.intersected(b), (RectF{5, 5, 10, 10}));
    EXPECT_TRUE(a.intersected(far).isEmpty());
    EXPECT_FALSE(a.intersects(far));
    EXPECT_EQ(a.united(far), (RectF{0, 0, 60, 60}));
    // An empty rectangle adds nothing, wherever it lies.
    EXPECT_EQ(a.united(RectF{100, 100, 100, 100}), a);
    // A default rectangle is empty, so it can serve as the start value when a union is collected
    // step by step.
    EXPECT_EQ(RectF{}.united(b), b);
}

TEST(RectF, EmptinessCoversInvertedAndNaNRectangles) {
    EXPECT_TRUE((RectF{0, 0, 0, 10}).isEmpty());
    EXPECT_TRUE((RectF{10, 0, 0, 10}).isEmpty());
    EXPECT_TRUE((RectF{0, 0, std::nanf(""), 10}).isEmpty());
    EXPECT_FALSE((RectF{0, 0, 0.5f, 0.5f}).isEmpty());
}

TEST(RectF, InflateGrowsEverySide) {
    EXPECT_EQ((RectF{10, 10, 20, 20}).inflated(2, 3), (RectF{8, 7, 22, 23}));
    // Shrinking by 6 on both sides moves left to 16 and right to 14; the inverted result counts as
    // empty.
    EXPECT_TRUE((RectF{10, 10, 20, 20}).inflated(-6, 0).isEmpty());
}

TEST(RectF, RoundingOutCoversEveryTouchedPixel) {
    // Left and top are rounded down, right and bottom up: -0.5 becomes -1 and 10.1 becomes 11,
    // while whole numbers stay.
    EXPECT_EQ((RectF{-0.5f, 0.2f, 10.1f, 10}).roundedOut(), (IntRect{-1, 0, 11, 10}));
    EXPECT_EQ((RectF{3, 4, 5, 6}).roundedOut(), (IntRect{3, 4, 5, 6}));
    EXPECT_EQ(RectF::fromInt({1, 2, 3, 4}), (RectF{1, 2, 3, 4}));
}
