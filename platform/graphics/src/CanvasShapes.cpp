/*
 * Draws rectangles, ellipses, paths and lines through Cairo, or writes the same calls down when a
 * record is attached. While recording, a method puts its tag and arguments into the record,
 * reports the pixels the shape may touch and returns without drawing. Otherwise it rejects
 * geometry it cannot draw, builds the outline as the Cairo context's current path and hands over
 * to paintPath, which sets up the brush and uses up that path.
 */
#include <cairo.h>

#include <algorithm>

#include "CairoSource.h"
#include "CanvasGuards.h"
#include "RecordTags.h"
#include "ShapeOutline.h"
#include "plat/graphics/Canvas.h"

namespace plat::gfx {
namespace {

// Fills or strokes the current path with `brush` over `area`, then clears the path.
void paintPath(cairo_t* cr, const RectF& area, const Brush& brush, float opacity, const StrokeStyle* stroke) {
    // A null `stroke` means fill. The path has to be dropped by hand on this early way out, or it
    // would still be current for the next drawing call.
    if (stroke && !applyStroke(cr, *stroke)) {
        cairo_new_path(cr);
        return;
    }
    // Limits the source, and the clip set below, to this shape. Cairo's save and restore do not
    // cover the current path, so each case has to use it up or clear it itself.
    cairo_save(cr);
    switch (setSource(cr, brush, area, opacity)) {
    case SourceSetup::Invisible:
        cairo_new_path(cr);
        break;
    case SourceSetup::Ready:
        stroke ? cairo_stroke(cr) : cairo_fill(cr);
        break;
    case SourceSetup::NeedsOpacity:
        if (opacity >= 1) {
            stroke ? cairo_stroke(cr) : cairo_fill(cr);
        } else if (!stroke) {
            // The shape becomes the clip and the source is painted through it, because cairo_fill
            // takes no opacity. The restore below lifts the clip again.
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, opacity);
        } else {
            // Cairo can clip to a path's inside but not to its stroke, so the stroke is drawn at
            // full strength into a group, which is then painted once with the opacity.
            cairo_push_group(cr);
            cairo_stroke(cr);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, opacity);
        }
        break;
    }
    cairo_restore(cr);
}

void recordPath(PaintRecord& r, const Path& path) {
    // The count goes first, so the record shows where the path's elements end and the values after
    // them begin.
    r.put(path.elements().size());
    for (const Path::Element& e : path.elements()) {
        r.put(e.verb);
        for (const PointF& p : e.p) r.put(p);
    }
}

}  // namespace

void Canvas::fillRect(const RectF& r, float xRadius, float yRadius, Corners corners, const Brush& brush,
                      float opacity) {
    if (record_) {
        recordCall(record::FillRect);
        // Square corners alone do not make a record costly; recordBrush may still mark it so for a
        // gradient or picture brush.
        if (corners != Corners::None && (xRadius > 0 || yRadius > 0)) record_->markCostly();
        record_->put(r), record_->put(xRadius), record_->put(yRadius), record_->put(corners);
        recordBrush(brush);
        record_->put(opacity);
        return touchLocal(r, 0);
    }
    if (!canDraw() || !isDrawable(r)) return;
    addRectOutline(cr_, r, xRadius, yRadius, corners);
    paintPath(cr_, r, brush, opacity, nullptr);
}

void Canvas::strokeRect(const RectF& r, float xRadius, float yRadius, Corners corners, Sides sides,
                        const Brush& brush, const StrokeStyle& stroke, float opacity) {
    if (record_) {
        recordCall(record::StrokeRect);
        if (corners != Corners::None && (xRadius > 0 || yRadius > 0)) record_->markCostly();
        record_->put(r), record_->put(xRadius), record_->put(yRadius), record_->put(corners), record_->put(sides);
        recordBrush(brush);
        recordStroke(stroke);
        record_->put(opacity);
        // With right angles a miter corner reaches half the thickness along both axes: a thickness
        // of 10 gives about 7.07, the diagonal of a 5 by 5 square. Other joins give 5.
        return touchLocal(r, strokeReach(stroke, true));
    }
    // A rectangle of no width or height still strokes as a line.
    if (!canDraw() || !isFinite(r) || r.right < r.left || r.bottom < r.top) return;
    addRectOutline(cr_, r, xRadius, yRadius, corners, sides);
    paintPath(cr_, r, brush, opacity, &stroke);
}

void Canvas::fillEllipse(const RectF& r, const Brush& brush, float opacity) {
    if (record_) {
        recordCall(record::FillEllipse);
        record_->markCostly();
        record_->put(r);
        recordBrush(brush);
        record_->put(opacity);
        return touchLocal(r, 0);
    }
    if (!canDraw() || !isDrawable(r)) return;
    addEllipseOutline(cr_, r);
    paintPath(cr_, r, brush, opacity, nullptr);
}

void Canvas::strokeEllipse(const RectF& r, const Brush& brush, const StrokeStyle& stroke, float opacity) {
    if (record_) {
        recordCall(record::StrokeEllipse);
        record_->markCostly();
        record_->put(r);
        recordBrush(brush);
        recordStroke(stroke);
        record_->put(opacity);
        return touchLocal(r, strokeReach(stroke));
    }
    // Unlike strokeRect, a flat ellipse is not stroked as a line: isDrawable demands an area.
    if (!canDraw() || !isDrawable(r)) return;
    addEllipseOutline(cr_, r);
    paintPath(cr_, r, brush, opacity, &stroke);
}

void Canvas::fillPath(const Path& path, const RectF& target, const Brush& brush, float opacity) {
    if (record_) {
        recordCall(record::FillPath);
        record_->markCostly();
        recordPath(*record_, path);
        record_->put(target);
        recordBrush(brush);
        record_->put(opacity);
        return touchLocal(target, 0);
    }
    if (!canDraw() || path.isEmpty() || !isDrawable(target)) return;
    addPathOutline(cr_, path, target);
    paintPath(cr_, target, brush, opacity, nullptr);
}

void Canvas::strokePath(const Path& path, const RectF& target, const Brush& brush, const StrokeStyle& stroke,
                        float opacity) {
    if (record_) {
        recordCall(record::StrokePath);
        record_->markCostly();
        recordPath(*record_, path);
        record_->put(target);
        recordBrush(brush);
        recordStroke(stroke);
        record_->put(opacity);
        return touchLocal(target, strokeReach(stroke));
    }
    // A target of no width or height is let through, unlike in fillPath, since a stroke has
    // thickness of its own.
    if (!canDraw() || path.isEmpty() || !isFinite(target) || target.right < target.left || target.bottom < target.top)
        return;
    addPathOutline(cr_, path, target);
    paintPath(cr_, target, brush, opacity, &stroke);
}

void Canvas::drawLine(PointF from, PointF to, const Brush& brush, const StrokeStyle& stroke, float opacity) {
    if (record_) {
        recordCall(record::DrawLine);
        record_->markCostly();
        record_->put(from), record_->put(to);
        recordBrush(brush);
        recordStroke(stroke);
        record_->put(opacity);
        const RectF span{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
        return touchLocal(span, strokeReach(stroke));
    }
    if (!canDraw() || !isFinite(from) || !isFinite(to)) return;
    cairo_new_path(cr_);
    cairo_move_to(cr_, from.x, from.y);
    cairo_line_to(cr_, to.x, to.y);
    // Sorted corners, so the brush's area is the same whichever end comes first: (10, 0) to (0, 5)
    // gives 0, 0, 10, 5. A level or upright line gives an area without height or width, which is
    // why only finiteness is checked above.
    const RectF area{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
    paintPath(cr_, area, brush, opacity, &stroke);
}

}  // namespace plat::gfx
