#pragma once
// A vector outline built from straight and cubic segments, in its own coordinates; the
// canvas scales it to the rectangle it is drawn into.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plat/graphics/Geometry.h"

namespace plat::gfx {

// One stored point of a path: kind 0 starts a figure, 1 draws a line to the point, 2 is a
// point of a cubic curve (three in a row: two control points, then the end point), 3
// closes the figure (its coordinates are ignored).
struct PathRecord {
    int kind = 0;
    float x = 0, y = 0;
};

class Path {
public:
    enum class Verb : unsigned char { Move, Line, Curve, Close };
    struct Element {
        Verb verb;
        PointF p[3];  // Move/Line: p[0]; Curve: control 1, control 2, end; Close: none
    };

    // A line or curve without a current point starts a figure where it starts, as Cairo
    // does; after close() the current point is the figure's first point.
    void moveTo(PointF p);
    void lineTo(PointF p);
    void curveTo(PointF control1, PointF control2, PointF end);
    void close();
    void clear();

    bool isEmpty() const { return elements_.empty(); }
    const std::vector<Element>& elements() const { return elements_; }

    // The tight box of what the path draws (curves by their extreme points, not their
    // control points); an empty rectangle at (0, 0) for an empty path.
    RectF bounds() const;

    // Builds a path from stored records. On bad input (an unknown kind, curve points not
    // in threes, a non-finite coordinate) returns nullopt and, if `error` is given, says
    // which record is wrong and why.
    static std::optional<Path> fromRecords(std::span<const PathRecord> records, std::string* error = nullptr);

    friend bool operator==(const Path& a, const Path& b);

private:
    std::vector<Element> elements_;
    bool hasCurrentPoint_ = false;
    PointF figureStart_{};
};

}  // namespace plat::gfx
