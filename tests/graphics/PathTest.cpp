/*
 * Checks path bounds and the building of paths from flat point records. Each record holds a kind
 * and a coordinate, and the result is compared with a path built by direct calls or with its
 * elements. Refused input yields no path and a message that gives the zero-based index of the
 * point at fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plat/graphics/Path.h"

using namespace plat::gfx;

TEST(Path, BoundsFollowTheCurveNotItsControlPoints) {
    Path p;
    p.moveTo({0, 0});
    p.curveTo({0, -10}, {10, -10}, {10, 0});  // an arch whose top is at y = -7.5
    // At t = 0.5 both control points weigh 3/8, so y = 2 * 0.375 * -10 = -7.5.
    const RectF b = p.bounds();
    EXPECT_FLOAT_EQ(b.left, 0);
    EXPECT_FLOAT_EQ(b.right, 10);
    EXPECT_NEAR(b.top, -7.5f, 1e-5f);
    EXPECT_FLOAT_EQ(b.bottom, 0);
}

TEST(Path, BoundsOfLinesAndEmptyPaths) {
    Path p;
    EXPECT_TRUE(p.bounds().isEmpty());
    p.moveTo({5, 5});
    p.lineTo({-3, 8});
    p.lineTo({2, 20});
    p.close();
    EXPECT_EQ(p.bounds(), (RectF{-3, 5, 5, 20}));
}

TEST(Path, FromRecordsBuildsLinesCurvesAndCloses) {
    // Kind 0 moves, 1 draws a line and 3 closes. Three records of kind 2 in a row make one curve.
    const std::vector<PathRecord> records = {{0, 0, 0}, {1, 10, 0}, {2, 10, 5}, {2, 5, 10}, {2, 0, 10}, {3, 0, 0}};
    std::string error;
    const auto path = Path::fromRecords(records, &error);
    ASSERT_TRUE(path) << error;
    Path expected;
    expected.moveTo({0, 0});
    expected.lineTo({10, 0});
    expected.curveTo({10, 5}, {5, 10}, {0, 10});
    expected.close();
    EXPECT_EQ(*path, expected);
    EXPECT_TRUE(error.empty());
}

TEST(Path, LineWithoutAStartBeginsAFigureThere) {
    const std::vector<PathRecord> records = {{1, 4, 4}, {1, 8, 4}};
    const auto path = Path::fromRecords(records);
    ASSERT_TRUE(path);
    // The first line record turns into the move, so two records give two elements, not three.
    ASSERT_EQ(path->elements().size(), 2u);
    EXPECT_EQ(path->elements()[0].verb, Path::Verb::Move);
    EXPECT_EQ(path->bounds(), (RectF{4, 4, 8, 4}));
}

TEST(Path, FromRecordsRefusesBadInputAndSaysWhere) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<PathRecord> records;
        const char* mentions;
    };
    // An incomplete curve is reported at its first point, while a bad coordinate is reported at
    // its own index, even inside a curve.
    const Case cases[] = {
        {{{0, 0, 0}, {7, 1, 1}}, "point 1: unknown kind 7"},
        {{{0, 0, 0}, {2, 1, 1}, {2, 2, 2}}, "point 1: a curve needs three"},
        {{{0, 0, 0}, {2, 1, 1}, {1, 2, 2}, {2, 3, 3}}, "point 1: a curve needs three"},
        {{{0, 0, 0}, {1, nan, 1}}, "point 1: coordinate is not a finite number"},
        {{{0, 0, 0}, {2, 1, 1}, {2, 2, 2}, {2, 3, std::numeric_limits<float>::infinity()}},
         "point 3: coordinate is not a finite number"},
        {{{-1, 0, 0}}, "point 0: unknown kind -1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Path::fromRecords(c.records, &error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}
