#include <cairo.h>

#include <cmath>

#include "CanvasGuards.h"
#include "RecordTags.h"
#include "plat/graphics/Bitmap.h"
#include "plat/graphics/Canvas.h"

namespace plat::gfx {
namespace {

bool isWholePixels(const RectF& r) {
    return r.left == std::floor(r.left) && r.top == std::floor(r.top) && r.right == std::floor(r.right) &&
           r.bottom == std::floor(r.bottom);
}

// Above this many device pixels per picture pixel, a picture's edge pixels are padded
// outward and the destination rectangle is filled; at or below it the picture is painted
// with nothing beyond its edge.
constexpr double kMaxUnpaddedScale = 1.25;

// Device pixels per picture pixel along each picture axis, through `matrix`, the stretch
// from `source` to `destination` and the canvas's `scale`.
bool isNearOneToOne(const Matrix& matrix, const RectF& source, const RectF& destination, double scale) {
    const double sx = scale * destination.width() / source.width();
    const double sy = scale * destination.height() / source.height();
    return sx * std::hypot(matrix.m11, matrix.m12) <= kMaxUnpaddedScale &&
           sy * std::hypot(matrix.m21, matrix.m22) <= kMaxUnpaddedScale;
}

// Paints `source` (in the surface's pixels) of `surface` onto `destination`.
void paintPiece(cairo_t* cr, cairo_surface_t* surface, const RectF& source, const RectF& destination, float opacity,
                cairo_filter_t filter, bool wholeSurfaceNearOneToOne) {
    cairo_pattern_t* p = cairo_pattern_create_for_surface(surface);
    // User space -> surface pixels: destination's corners onto source's corners.
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, source.left, source.top);
    cairo_matrix_scale(&m, static_cast<double>(source.width()) / destination.width(),
                       static_cast<double>(source.height()) / destination.height());
    cairo_matrix_translate(&m, -destination.left, -destination.top);
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_set_filter(p, filter);

    cairo_save(cr);
    if (wholeSurfaceNearOneToOne) {
        // Nothing beyond the picture's edge: Cairo bounds the work by the picture's own
        // extent and takes pixman's direct affine path, about three times faster for turned
        // sprites than filling a turned rectangle; the bilinear fade at the edge is as
        // wide as antialiasing would be.
        cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
        cairo_set_source(cr, p);
        opacity >= 1 ? cairo_paint(cr) : cairo_paint_with_alpha(cr, opacity);
    } else {
        // Magnified, or a part of the picture: edge pixels repeat outward, so the picture
        // keeps full edges (instead of fading over half a magnified pixel) and no neighbour
        // outside the part bleeds in; the destination rectangle bounds it.
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        cairo_set_source(cr, p);
        cairo_new_path(cr);
        cairo_rectangle(cr, destination.left, destination.top, destination.width(), destination.height());
        if (opacity >= 1) {
            cairo_fill(cr);
        } else {
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, opacity);
        }
    }
    cairo_restore(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

void Canvas::drawBitmap(const Bitmap& bitmap, const RectF& source, const RectF& destination, float opacity,
                        bool smooth) {
    if (record_) {
        recordCall(record::DrawBitmap);
        record_->markCostly();
        record_->put(bitmap.serial());
        record_->put(source), record_->put(destination), record_->put(opacity), record_->put(smooth);
        return touchLocal(destination, 0, kPictureRim);
    }
    if (!canDraw() || !(opacity > 0) || !isDrawable(source) || !isDrawable(destination)) return;
    const RectF whole{0, 0, static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())};
    const RectF inside = source.intersected(whole);
    if (inside.isEmpty()) return;
    // The part of the destination that the part of the source inside the bitmap covers.
    const float sx = destination.width() / source.width(), sy = destination.height() / source.height();
    const RectF target{destination.left + (inside.left - source.left) * sx,
                       destination.top + (inside.top - source.top) * sy,
                       destination.left + (inside.right - source.left) * sx,
                       destination.top + (inside.bottom - source.top) * sy};
    const cairo_filter_t filter = smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST;

    // A whole-pixel piece of a larger picture is painted from its own small surface: no
    // bleeding of neighbouring pixels at its edges, and far less work when turned.
    if (inside != whole && isWholePixels(inside)) {
        if (auto piece = bitmap.subImage(inside.roundedOut())) {
            const RectF all{0, 0, static_cast<float>(piece->width()), static_cast<float>(piece->height())};
            paintPiece(cr_, piece->surface().cairoSurface(), all, target, opacity, filter,
                       isNearOneToOne(matrix_, all, target, scale_));
            return;
        }
    }
    paintPiece(cr_, bitmap.surface().cairoSurface(), inside, target, opacity, filter,
               inside == whole && isNearOneToOne(matrix_, inside, target, scale_));
}

void Canvas::drawSurface(const Surface& surface, const RectF& destination, float opacity) {
    // Its pixels are not in the record.
    if (record_) return record_->markUnkeepable();
    if (!canDraw() || !(opacity > 0) || !isDrawable(destination) || surface.width() == 0 || surface.height() == 0 ||
        &surface == &surface_)
        return;
    cairo_surface_flush(surface.cairoSurface());
    const RectF all{0, 0, static_cast<float>(surface.width()), static_cast<float>(surface.height())};
    paintPiece(cr_, surface.cairoSurface(), all, destination, opacity, CAIRO_FILTER_BILINEAR,
               isNearOneToOne(matrix_, all, destination, scale_));
}

}  // namespace plat::gfx
