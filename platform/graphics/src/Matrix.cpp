#include "plat/graphics/Matrix.h"

#include <algorithm>
#include <cmath>

namespace plat::gfx {

Matrix Matrix::translation(float dx, float dy) {
    Matrix m;
    m.m31 = dx;
    m.m32 = dy;
    return m;
}

Matrix Matrix::scaling(float sx, float sy) {
    Matrix m;
    m.m11 = sx;
    m.m22 = sy;
    return m;
}

// A positive angle turns the x axis towards the y axis: a quarter turn takes (1, 0) to (0, 1),
// which is clockwise where y points down.
Matrix Matrix::rotation(float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Matrix m;
    m.m11 = c;
    m.m12 = s;
    m.m21 = -s;
    m.m22 = c;
    return m;
}

// The order matters: translation(10, 0) * scaling(2, 2) takes (1, 1) to (22, 2), the reverse to
// (12, 2).
Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix r;
    r.m11 = a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31;
    r.m12 = a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32;
    r.m13 = a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33;
    r.m21 = a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31;
    r.m22 = a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32;
    r.m23 = a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33;
    r.m31 = a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31;
    r.m32 = a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32;
    r.m33 = a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33;
    return r;
}

PointF Matrix::map(PointF p) const {
    return {p.x * m11 + p.y * m21 + m31, p.x * m12 + p.y * m22 + m32};
}

// Under a turn any corner can become the outermost, so all four are mapped. The result is the
// upright box around them: a square of side 2 turned by 45 degrees gives a side of about 2.83.
RectF Matrix::mapRect(const RectF& r) const {
    const PointF a = map({r.left, r.top});
    const PointF b = map({r.right, r.top});
    const PointF c = map({r.right, r.bottom});
    const PointF d = map({r.left, r.bottom});
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
            std::max({a.y, b.y, c.y, d.y})};
}

float Matrix::determinant() const {
    return m11 * (m22 * m33 - m23 * m32) - m12 * (m21 * m33 - m23 * m31) + m13 * (m21 * m32 - m22 * m31);
}

std::optional<Matrix> Matrix::inverse() const {
    const float det = determinant();
    if (!std::isfinite(det) || std::fabs(det) < 1e-40f) return std::nullopt;
    // Each cofactor is divided by the determinant rather than multiplied by 1/det: with a
    // determinant near 1e-40 the reciprocal alone would overflow to infinity.
    Matrix r;
    r.m11 = (m22 * m33 - m23 * m32) / det;
    r.m12 = -(m12 * m33 - m13 * m32) / det;
    r.m13 = (m12 * m23 - m13 * m22) / det;
    r.m21 = -(m21 * m33 - m23 * m31) / det;
    r.m22 = (m11 * m33 - m13 * m31) / det;
    r.m23 = -(m11 * m23 - m13 * m21) / det;
    r.m31 = (m21 * m32 - m22 * m31) / det;
    r.m32 = -(m11 * m32 - m12 * m31) / det;
    r.m33 = (m11 * m22 - m12 * m21) / det;
    // Entries near the float range's ends can overflow on the way even with a usable
    // determinant; an inverse with an infinite entry maps nothing back.
    for (float v : {r.m11, r.m12, r.m13, r.m21, r.m22, r.m23, r.m31, r.m32, r.m33})
        if (!std::isfinite(v)) return std::nullopt;
    return r;
}

}  // namespace plat::gfx
