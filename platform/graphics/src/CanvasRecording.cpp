// The canvas written down instead of drawn, and the kept pictures that stand in for drawing.

#include <algorithm>
#include <cmath>

#include "RecordTags.h"
#include "plat/graphics/Bitmap.h"
#include "plat/graphics/Canvas.h"
#include "plat/graphics/Text.h"

namespace plat::gfx {

namespace {
IntRect intersection(const IntRect& a, const IntRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
}  // namespace

void Canvas::startRecording(PaintRecord& record) {
    // The origin: the device pixel under the matrix's origin, so that a record made one
    // whole pixel further on is the same record.
    const double x = std::floor(static_cast<double>(matrix_.m31) * scale_);
    const double y = std::floor(static_cast<double>(matrix_.m32) * scale_);
    const bool near = std::fabs(x) < (1 << 24) && std::fabs(y) < (1 << 24);
    record.start(near ? static_cast<int>(x) : 0, near ? static_cast<int>(y) : 0);
    if (!near) record.markUnkeepable();
    record_ = &record;
    record.put(record::Start);
    record.put(scale_);
    record.put(textPixelScale());
    recordCall(record::SetMatrix);
}

void Canvas::stopRecording() { record_ = nullptr; }

void Canvas::recordCall(std::uint8_t tag) {
    PaintRecord& r = *record_;
    r.put(tag);
    if (tag != record::SetMatrix) return;
    // Device pixels from the record's origin: equal values mean the same matrix moved by
    // whole pixels, which draws the same pixels moved.
    const double s = scale_;
    const double values[] = {matrix_.m11 * s,
                             matrix_.m12 * s,
                             matrix_.m21 * s,
                             matrix_.m22 * s,
                             matrix_.m31 * s - r.originX(),
                             matrix_.m32 * s - r.originY()};
    for (double v : values) r.put(v);
    r.put(degenerate_);
}

void Canvas::recordBrush(const Brush& brush) {
    PaintRecord& r = *record_;
    if (brush.kind != BrushKind::Solid && brush.kind != BrushKind::None) r.markCostly();
    r.put(brush.kind);
    r.put(brush.color);
    r.put(brush.gradient.style);
    r.put(brush.gradient.points.size());
    for (const GradientStop& stop : brush.gradient.points) {
        r.put(stop.color);
        r.put(stop.offset);
    }
    r.put(brush.gradient.startPosition);
    r.put(brush.gradient.stopPosition);
    r.put(brush.bitmap ? brush.bitmap->serial() : std::uint64_t{0});
    r.put(brush.wrap);
}

void Canvas::recordStroke(const StrokeStyle& stroke) {
    PaintRecord& r = *record_;
    r.put(stroke.thickness);
    r.put(stroke.dash);
    r.put(stroke.cap);
    r.put(stroke.join);
}

void Canvas::touchLocal(const RectF& area, float reach, double rim) {
    const RectF a = area.inflated(reach, reach);
    const double s = scale_;
    const Matrix& m = matrix_;
    double x1 = INFINITY, y1 = INFINITY, x2 = -INFINITY, y2 = -INFINITY;
    for (const PointF p : {PointF{a.left, a.top}, PointF{a.right, a.top}, PointF{a.left, a.bottom},
                           PointF{a.right, a.bottom}}) {
        const double x = s * (static_cast<double>(m.m11) * p.x + static_cast<double>(m.m21) * p.y + m.m31);
        const double y = s * (static_cast<double>(m.m12) * p.x + static_cast<double>(m.m22) * p.y + m.m32);
        x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
    }
    record_->touch(x1 - rim, y1 - rim, x2 + rim, y2 + rim);
}

void Canvas::touchArea(const RectF& area) {
    // A picture painted there is filtered: the pixels just beyond its edge take some of it.
    if (record_) touchLocal(area, 0, kPictureRim);
}

// How far a stroke reaches beyond its outline: half its thickness, and a miter join up to
// Cairo's default limit of ten thicknesses along the corner's diagonal.
float strokeReach(const StrokeStyle& stroke, bool rightAngles) {
    const float t = std::fabs(stroke.thickness);
    if (stroke.join != StrokeStyle::Join::Miter) return t / 2;
    return rightAngles ? t * 0.7072f : 5 * t;
}

bool Canvas::canKeepPictures() const { return pictures_ && !record_ && layers_ == 0 && !drawingKept_; }

IntRect Canvas::keptArea(const PaintRecord& record) const {
    if (!canKeepPictures() || !record.keepable() || !record.costly()) return {};
    const IntRect t = record.touched();
    // Beyond the surface there are no pixels: the picture is of the part inside it.
    const IntRect a{std::max(t.left, 0), std::max(t.top, 0), std::min(t.right, pixelWidth()),
                    std::min(t.bottom, pixelHeight())};
    if (a.isEmpty() || a.width() > PictureCache::kMaxSide || a.height() > PictureCache::kMaxSide) return {};
    // Wholly inside the clip: a shape the clip cuts is drawn from the cut on, and pixman
    // steps a gradient along each row from where drawing starts, so what it draws there can
    // differ in the last bit from the same shape drawn whole. (The surface's edge cuts the
    // same way wherever it lies from the origin, and that lies in the picture's area.)
    // Under a clip of several rectangles Cairo rasterises by another path than under one,
    // and the two differ in the last bit at antialiased edges: pictures are made and
    // pasted only under a clip of one rectangle.
    if (clips_.back().size() != 1) return {};
    const IntRect& c = clips_.back().front();
    return a.left >= c.left && a.top >= c.top && a.right <= c.right && a.bottom <= c.bottom ? a : IntRect{};
}

void Canvas::narrowClip(std::span<const RectF> rects) {
    std::vector<IntRect> inside;
    if (matrix_.isAxisAligned() && !degenerate_) {
        const double s = scale_;
        const Matrix& m = matrix_;
        for (const RectF& r : rects) {
            const double xa = s * (m.m11 * static_cast<double>(r.left) + m.m31);
            const double xb = s * (m.m11 * static_cast<double>(r.right) + m.m31);
            const double ya = s * (m.m22 * static_cast<double>(r.top) + m.m32);
            const double yb = s * (m.m22 * static_cast<double>(r.bottom) + m.m32);
            constexpr double kFar = 1 << 24;
            if (!(std::fabs(xa) < kFar && std::fabs(xb) < kFar && std::fabs(ya) < kFar && std::fabs(yb) < kFar))
                continue;
            // Only pixels wholly inside: a pixel the clip's edge crosses is partly drawn.
            const double l = std::ceil(std::min(xa, xb)), t = std::ceil(std::min(ya, yb));
            const double rr = std::floor(std::max(xa, xb)), b = std::floor(std::max(ya, yb));
            const IntRect px{static_cast<int>(l), static_cast<int>(t), static_cast<int>(rr), static_cast<int>(b)};
            for (const IntRect& c : clips_.back()) {
                const IntRect i = intersection(px, c);
                if (!i.isEmpty()) inside.push_back(i);
            }
        }
    }
    clips_.push_back(std::move(inside));
}

}  // namespace plat::gfx
