/*
 * Decides whether a drawn stroke has the shape of a gesture template. Stroke and template are both
 * reduced to the same number of evenly spaced points, the stroke is scaled and moved onto the
 * template, and the two are compared point by point. RecogniseStroke runs that test over a list of
 * candidate ids. Times in the samples play no part.
 */
#include "plat/controls/StrokeRecogniser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plat {

namespace {

using gfx::PointF;

constexpr int kResampleCount = 32;

float distance(PointF a, PointF b) { return std::hypot(a.x - b.x, a.y - b.y); }

// `count` points evenly spaced along the path, first and last included.
std::vector<PointF> resample(std::span<const PointF> path, int count) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += distance(path[i - 1], path[i]);
    std::vector<PointF> out;
    out.reserve(static_cast<std::size_t>(count));
    out.push_back(path.front());
    // Points all in one place, or a length that is not a number, give copies of the first point.
    if (!(length > 0)) {
        out.resize(static_cast<std::size_t>(count), path.front());
        return out;
    }
    const float step = length / static_cast<float>(count - 1);
    float carried = 0;  // path walked since the last point placed
    PointF from = path.front();
    for (std::size_t i = 1; i < path.size() && static_cast<int>(out.size()) < count - 1; ++i) {
        PointF to = path[i];
        float segment = distance(from, to);
        // One long segment can take several points. With a step of 10 and 4 already carried, a
        // segment of 26 gets points 6 and 16 along it; the path's end is added separately below.
        while (segment > 0 && carried + segment >= step && static_cast<int>(out.size()) < count - 1) {
            const float t = (step - carried) / segment;
            from = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            out.push_back(from);
            segment = distance(from, to);
            carried = 0;
        }
        carried += segment;
        from = to;
    }
    // Rounding can leave the walk a point short. The gap is filled with the last point placed, so
    // the result has exactly `count` points and ends on the true end.
    out.resize(static_cast<std::size_t>(count - 1), out.back());
    out.push_back(path.back());
    return out;
}

gfx::RectF boundsOf(std::span<const PointF> points) {
    gfx::RectF r{points.front().x, points.front().y, points.front().x, points.front().y};
    for (PointF p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

float diagonal(const gfx::RectF& r) { return std::hypot(r.width(), r.height()); }

PointF centroid(std::span<const PointF> points) {
    double x = 0, y = 0;
    for (PointF p : points) {
        x += p.x;
        y += p.y;
    }
    const double n = static_cast<double>(points.size());
    return {static_cast<float>(x / n), static_cast<float>(y / n)};
}

// Scaled uniformly so its bounding box has the template's diagonal, and centred on the
// template's centroid: position and size do not matter, shape and direction do.
std::vector<PointF> fitted(std::span<const PointF> stroke, float templateDiagonal, PointF templateCentre) {
    const float scale = templateDiagonal / diagonal(boundsOf(stroke));
    const PointF c = centroid(stroke);
    std::vector<PointF> out;
    out.reserve(stroke.size());
    for (PointF p : stroke)
        out.push_back({templateCentre.x + (p.x - c.x) * scale, templateCentre.y + (p.y - c.y) * scale});
    return out;
}

bool within(std::span<const PointF> stroke, std::span<const PointF> shape, const GestureTemplate& g) {
    float worst = 0, sum = 0;
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        const float d = distance(stroke[i], shape[i]);
        worst = std::max(worst, d);
        sum += d;
    }
    // Both limits must hold. With 30 and 20, a single point 29 off can pass, but a stroke 25 off
    // on average fails.
    return worst <= g.deviation && sum / static_cast<float>(stroke.size()) <= g.errorMargin;
}

}  // namespace

bool StrokeMatches(std::span<const StrokeSample> stroke, const GestureTemplate& gesture) {
    if (stroke.size() < 2 || gesture.points.size() < 2) return false;
    std::vector<PointF> path;
    path.reserve(stroke.size());
    for (const StrokeSample& s : stroke) {
        if (!std::isfinite(s.point.x) || !std::isfinite(s.point.y)) return false;
        path.push_back(s.point);
    }
    // A dot has a diagonal of 0, by which `fitted` would divide.
    if (diagonal(boundsOf(path)) < kMinimumStrokeExtent) return false;
    // The template is measured after resampling, as the stroke is. A there-and-back row 400 long
    // is sampled every 12.9 units, which cuts its corner at about 193.5; a stroke of the same
    // shape loses its corner alike.
    const std::vector<PointF> shape = resample(gesture.points, kResampleCount);
    const std::vector<PointF> drawn =
        fitted(resample(path, kResampleCount), diagonal(boundsOf(shape)), centroid(shape));
    if (within(drawn, shape, gesture)) return true;
    if (gesture.direction != TemplateDirection::BothWays) return false;
    // Reversing changes neither bounds nor centroid, so the fitted points serve again.
    const std::vector<PointF> backwards(drawn.rbegin(), drawn.rend());
    return within(backwards, shape, gesture);
}

// The first candidate that matches wins, not the closest, so their order matters. Ids without a
// template are passed over.
TGestureID RecogniseStroke(std::span<const StrokeSample> stroke, std::span<const TGestureID> candidates) {
    for (TGestureID id : candidates)
        if (const GestureTemplate* g = FindStandardGesture(id); g && StrokeMatches(stroke, *g)) return id;
    return sgiNoGesture;
}

}  // namespace plat
