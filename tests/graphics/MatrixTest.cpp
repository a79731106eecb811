/*
 * Checks the 2D matrix against results worked out by hand: order of products, direction of turns,
 * bounds of mapped rectangles, inverses and determinants. Points are row vectors, so a product
 * applies its factors from left to right. Several tests share one composed transform, a scaled and
 * turned panel, and map known corners through it. The inverse tests map points out and back, then
 * go through the matrices for which no inverse may be returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "plat/graphics/Matrix.h"

using namespace plat::gfx;

namespace {

constexpr float kPi = 3.14159265358979f;

void expectNear(PointF actual, PointF expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A panel of 281 x 321 at (184, 64), turned about its centre and scaled, composed
// scale, -centre, turn, +centre, position.
Matrix panelTransform(float scale, float degrees) {
    // The angle comes in degrees, while Matrix::rotation takes radians.
    const float theta = degrees * (kPi / 180.0f);
    // The centre is taken after scaling because the scale comes first in the product. At scale 1.1
    // it is (154.55, 176.55), and with the unscaled centre the panel would swing about another
    // point.
    const PointF c{0.5f * 281 * scale, 0.5f * 321 * scale};
    return Matrix::scaling(scale, scale) * Matrix::translation(-c.x, -c.y) * Matrix::rotation(theta) *
           Matrix::translation(c.x, c.y) * Matrix::translation(184, 64);
}

}  // namespace

TEST(Matrix, ProductAppliesTheLeftMatrixFirst) {
    // Moving first takes (1, 1) to (11, 1) and then to (22, 3), so the offset is scaled too.
    // Growing first gives (2, 3) and then (12, 3).
    const Matrix moveThenGrow = Matrix::translation(10, 0) * Matrix::scaling(2, 3);
    const Matrix growThenMove = Matrix::scaling(2, 3) * Matrix::translation(10, 0);
    EXPECT_EQ(moveThenGrow.map({1, 1}), (PointF{22, 3}));
    EXPECT_EQ(growThenMove.map({1, 1}), (PointF{12, 3}));
    EXPECT_EQ(Matrix::identity() * moveThenGrow, moveThenGrow);
}

TEST(Matrix, PositiveAngleTurnsClockwiseOnAScreenWithYDown) {
    const Matrix quarter = Matrix::rotation(kPi / 2);
    // Right of the origin goes below it, below goes to the left: clockwise when y points down.
    expectNear(quarter.map({1, 0}), {0, 1}, 1e-6f);
    expectNear(quarter.map({0, 1}), {-1, 0}, 1e-6f);
    EXPECT_EQ(quarter.m12, std::sin(kPi / 2));
    EXPECT_EQ(quarter.m21, -std::sin(kPi / 2));
}

TEST(Matrix, TurnedPanelCornersLandWhereExpected) {
    const Matrix turned = panelTransform(1, 10);
    expectNear(turned.map({0, 0}), {214.0f, 42.0f}, 0.05f);
    expectNear(turned.map({281, 0}), {490.7f, 90.8f}, 0.05f);
    // The turn keeps the centre in place.
    expectNear(turned.map({140.5f, 160.5f}), {324.5f, 224.5f}, 1e-3f);
    // Seen from the centre the corner is (-140.5, -160.5). A quarter turn makes it (160.5,
    // -140.5), and adding (324.5, 224.5) gives (485, 84).
    expectNear(panelTransform(1, 90).map({0, 0}), {485, 84}, 0.05f);
}

TEST(Matrix, ZoomGrowsTowardsRightAndBottom) {
    const float zoom = static_cast<float>(1.0 + 0.1);
    // Without a turn the two centre translations cancel, so the top left corner stays at (184, 64)
    // and the size becomes 281 x 1.1 by 321 x 1.1.
    const RectF r = panelTransform(zoom, 0).mapRect({0, 0, 281, 321});
    EXPECT_FLOAT_EQ(r.left, 184);
    EXPECT_FLOAT_EQ(r.top, 64);
    EXPECT_NEAR(r.width(), 309.1f, 1e-3f);
    EXPECT_NEAR(r.height(), 353.1f, 1e-3f);
}

TEST(Matrix, MapRectBoundsTheTurnedCorners) {
    // The corners land at (0, 0), (7.07, 7.07), (-7.07, 7.07) and (0, 14.14), and the result must
    // enclose all four.
    const RectF r = Matrix::rotation(kPi / 4).mapRect({0, 0, 10, 10});
    EXPECT_NEAR(r.left, -7.0710678f, 1e-4f);
    EXPECT_NEAR(r.right, 7.0710678f, 1e-4f);
    EXPECT_NEAR(r.top, 0, 1e-4f);
    EXPECT_NEAR(r.bottom, 14.142136f, 1e-4f);
}

TEST(Matrix, InverseUndoesTheTransform) {
    for (float degrees : {0.0f, 10.0f, -10.0f, 90.0f, 350.0f}) {
        for (float scale : {1.0f, 1.1f, 2.0000002f, -0.100000076f, 0.09999993f}) {
            const Matrix m = panelTransform(scale, degrees);
            const std::optional<Matrix> inv = m.inverse();
            ASSERT_TRUE(inv) << degrees << "deg x" << scale;
            for (PointF p : {PointF{0, 0}, PointF{281, 321}, PointF{17.5f, 300}}) {
                const PointF back = inv->map(m.map(p));
                EXPECT_NEAR(back.x, p.x, 2e-3f) << degrees << "deg x" << scale;
                EXPECT_NEAR(back.y, p.y, 2e-3f) << degrees << "deg x" << scale;
            }
        }
    }
}

TEST(Matrix, InverseOfAScaleNearTheLimitStaysFinite) {
    // determinant 2e-40: above the limit, and its reciprocal alone would overflow a float
    const std::optional<Matrix> inv = Matrix::scaling(2e-20f, 1e-20f).inverse();
    ASSERT_TRUE(inv);
    // The point equals the two scale factors, so the inverse must bring it to (1, 1).
    const PointF p = inv->map({2e-20f, 1e-20f});
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 1, 1e-5f);
}

TEST(Matrix, AMatrixThatSquashesThePlaneHasNoInverse) {
    Matrix fold;  // a shear that folds the plane onto a line
    fold.m11 = 1;
    fold.m12 = 2;
    fold.m21 = 2;
    fold.m22 = 4;
    EXPECT_EQ(fold.determinant(), 0.0f);
    // determinant 1e-20, but the inverse moves by 1e40
    const Matrix overflowing = Matrix::scaling(1e-10f, 1e-10f) * Matrix::translation(1e30f, 0);
    const struct {
        const char* what;
        Matrix m;
    } cases[] = {
        {"no width", Matrix::scaling(0, 5)},
        {"no height", Matrix::scaling(5, 0)},
        {"both axes 0, moved", Matrix::scaling(0, 0) * Matrix::translation(184, 64)},
        {"determinant 1e-42", Matrix::scaling(1e-21f, 1e-21f)},
        {"a scale that is not a number", Matrix::scaling(std::nanf(""), 1)},
        {"an infinite scale", Matrix::scaling(INFINITY, 1)},
        {"an inverse beyond the float range", overflowing},
        {"folded onto a line", fold},
    };
    // The accepted determinant 2e-40 and the refused 1e-42 enclose the limit, and both are
    // subnormal floats.
    for (const auto& c : cases) EXPECT_FALSE(c.m.inverse().has_value()) << c.what;
}

TEST(Matrix, DeterminantOfScaleAndTurn) {
    EXPECT_FLOAT_EQ((Matrix::scaling(2, 3) * Matrix::rotation(0.3f)).determinant(), 6.0f);
    // Two mirrored axes multiply to a positive determinant.
    EXPECT_FLOAT_EQ(Matrix::scaling(-0.1f, -0.1f).determinant(), 0.01f);
}
