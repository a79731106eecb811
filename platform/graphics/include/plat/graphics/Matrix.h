#pragma once
// 3 x 3 matrix in 32-bit floats acting on row vectors (x, y, 1):
//     (m11 m12 m13)       x' = x*m11 + y*m21 + m31
//     (m21 m22 m23)       y' = x*m12 + y*m22 + m32
//     (m31 m32 m33)
// The builders keep the last column (0, 0, 1) exactly, and so do products of them.
// `a * b` applies a first, then b. Every element is computed in float, terms summed left
// to right, so the results are the same bit for bit on every machine (the library is
// built with floating-point contraction off).

#include <optional>

#include "plat/graphics/Geometry.h"

namespace plat::gfx {

struct Matrix {
    float m11 = 1, m12 = 0, m13 = 0;
    float m21 = 0, m22 = 1, m23 = 0;
    float m31 = 0, m32 = 0, m33 = 1;

    static Matrix identity() { return {}; }
    static Matrix translation(float dx, float dy);
    static Matrix scaling(float sx, float sy);
    // Rows (cos, sin, 0), (-sin, cos, 0), (0, 0, 1): with y pointing down, a positive
    // angle turns clockwise on screen.
    static Matrix rotation(float radians);

    PointF map(PointF p) const;
    // Bounding box of the four mapped corners.
    RectF mapRect(const RectF& r) const;

    float determinant() const;
    // None when |determinant| < 1e-40 (such a matrix squashes everything to a line or a
    // point, and no point can be mapped back through it), and when the determinant or an
    // entry of the inverse is not a finite number.
    std::optional<Matrix> inverse() const;

    bool isIdentity() const { return *this == Matrix{}; }
    // Only translation and positive or negative axis scaling: no turn or shear.
    bool isAxisAligned() const { return m12 == 0 && m21 == 0; }

    friend Matrix operator*(const Matrix& a, const Matrix& b);
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace plat::gfx
