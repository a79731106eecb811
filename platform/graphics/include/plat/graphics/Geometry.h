#pragma once
// Points, sizes and rectangles in 32-bit floats (the units of every control), plus the
// integer rectangles of pixel work (dirty areas, sprite pieces).

#include <algorithm>
#include <cmath>

namespace plat::gfx {

struct PointF {
    float x = 0, y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

struct SizeF {
    float width = 0, height = 0;
    friend bool operator==(const SizeF&, const SizeF&) = default;
};

// Pixel rectangle, right and bottom exclusive.
struct IntRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const IntRect&, const IntRect&) = default;
    friend auto operator<=>(const IntRect&, const IntRect&) = default;
};

struct RectF {
    float left = 0, top = 0, right = 0, bottom = 0;

    static RectF fromSize(float x, float y, float width, float height) {
        return {x, y, x + width, y + height};
    }
    static RectF fromInt(const IntRect& r) {
        return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                static_cast<float>(r.bottom)};
    }

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    SizeF size() const { return {width(), height()}; }
    PointF topLeft() const { return {left, top}; }
    PointF center() const { return {(left + right) * 0.5f, (top + bottom) * 0.5f}; }

    // No area (also true when a coordinate is NaN).
    bool isEmpty() const { return !(right > left && bottom > top); }
    // Edges included, as hit-testing wants.
    bool contains(PointF p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

    // The common part; an empty rectangle at (0, 0) when there is none.
    RectF intersected(const RectF& o) const {
        RectF r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
        return r.isEmpty() ? RectF{} : r;
    }
    bool intersects(const RectF& o) const { return !intersected(o).isEmpty(); }
    // The smallest rectangle holding both; an empty side does not count.
    RectF united(const RectF& o) const {
        if (o.isEmpty()) return *this;
        if (isEmpty()) return o;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    // Grows by dx on the left and right and by dy on top and bottom (negative shrinks).
    RectF inflated(float dx, float dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    RectF offset(float dx, float dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    // The pixels touched by this rectangle: left/top rounded down, right/bottom up.
    IntRect roundedOut() const {
        return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))};
    }

    friend bool operator==(const RectF&, const RectF&) = default;
};

}  // namespace plat::gfx
