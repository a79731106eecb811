/*
 * Prepares a Cairo context for painting a shape: setSource installs a brush as the source, and
 * applyStroke sets the line width, caps, joins and dashes. Brushes that would show nothing are
 * turned away first, then the brush's kind picks a plain colour, a gradient or a picture. Colours
 * and gradients have the opacity multiplied into their alpha, while a picture has no such place
 * for it and leaves it to the caller through NeedsOpacity. Patterns made here are released as soon
 * as the context holds its own reference.
 */
#include "CairoSource.h"

#include <algorithm>
#include <cmath>

#include "plat/graphics/Bitmap.h"

namespace plat::gfx {
namespace {

double unit(std::uint8_t v) { return v / 255.0; }

void addStop(cairo_pattern_t* p, const GradientStop& stop, double opacity) {
    // NaN needs its own test because clamp would let it through; other offsets are held to 0..1.
    const double offset = std::isnan(stop.offset) ? 0.0 : std::clamp(static_cast<double>(stop.offset), 0.0, 1.0);
    // Opacity scales the stop's alpha: alpha 51 at opacity 0.5 gives 0.2 * 0.5 = 0.1.
    cairo_pattern_add_color_stop_rgba(p, offset, unit(redOf(stop.color)), unit(greenOf(stop.color)),
                                      unit(blueOf(stop.color)), unit(alphaOf(stop.color)) * opacity);
}

SourceSetup setGradient(cairo_t* cr, const Gradient& g, const RectF& area, double opacity) {
    if (g.points.empty()) return SourceSetup::Invisible;
    // One stop means the same colour everywhere, so its offset and the area play no part.
    if (g.points.size() == 1) {
        const AlphaColor c = g.points.front().color;
        cairo_set_source_rgba(cr, unit(redOf(c)), unit(greenOf(c)), unit(blueOf(c)), unit(alphaOf(c)) * opacity);
        return SourceSetup::Ready;
    }
    const double w = area.width(), h = area.height();
    cairo_pattern_t* p = nullptr;
    if (g.style == Gradient::Radial) {
        // A unit circle in the middle of a unit square, stretched onto the area: an ellipse.
        p = cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5);
        // The area of a horizontal or vertical line has no height or width, and dividing by it
        // would give a matrix Cairo cannot invert.
        if (w > 0 && h > 0) {
            cairo_matrix_t m;
            cairo_matrix_init_scale(&m, 1 / w, 1 / h);
            // A pattern matrix maps user space to pattern space, and the translation added last
            // acts first. With left 10 and width 40, x = 30 becomes (30 - 10) / 40 = 0.5, the
            // circle's centre.
            cairo_matrix_translate(&m, -area.left, -area.top);
            cairo_pattern_set_matrix(p, &m);
        }
    } else {
        // Start and stop positions are fractions of the area: 0.25 across an area from 10 to 50
        // lies at x = 20.
        p = cairo_pattern_create_linear(area.left + g.startPosition.x * w, area.top + g.startPosition.y * h,
                                        area.left + g.stopPosition.x * w, area.top + g.stopPosition.y * h);
    }
    for (const GradientStop& stop : g.points) addStop(p, stop, opacity);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    return SourceSetup::Ready;
}

// Reads brush.bitmap without a null test, relying on setSource having called isInvisible() first.
SourceSetup setPicture(cairo_t* cr, const Brush& brush, const RectF& area) {
    const Bitmap& bitmap = *brush.bitmap;
    if (bitmap.width() == 0 || bitmap.height() == 0) return SourceSetup::Invisible;
    cairo_pattern_t* p = cairo_pattern_create_for_surface(bitmap.surface().cairoSurface());
    cairo_matrix_t m;
    switch (brush.wrap) {
    case Brush::WrapMode::Tile:
        // Puts the picture's top left pixel at the area's corner, at one picture pixel per user
        // unit; repeating then fills the rest.
        cairo_matrix_init_translate(&m, -area.left, -area.top);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        break;
    case Brush::WrapMode::TileOriginal:
        cairo_matrix_init_translate(&m, -area.left, -area.top);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
        break;
    case Brush::WrapMode::TileStretch:
        // Written as a negated test so that NaN sizes are refused along with zero ones. The
        // pattern is destroyed here because this return skips the release below.
        if (!(area.width() > 0 && area.height() > 0)) {
            cairo_pattern_destroy(p);
            return SourceSetup::Invisible;
        }
        // Maps the area onto the whole picture: for a 200 pixel wide bitmap on an area 50 wide
        // starting at 10, x = 35 reads pixel column (35 - 10) * 4 = 100.
        cairo_matrix_init_scale(&m, bitmap.width() / static_cast<double>(area.width()),
                                bitmap.height() / static_cast<double>(area.height()));
        cairo_matrix_translate(&m, -area.left, -area.top);
        // Without padding, bilinear sampling would blend the outermost pixels with transparency
        // and fade the edges.
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        break;
    }
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    return SourceSetup::NeedsOpacity;
}

}  // namespace

SourceSetup setSource(cairo_t* cr, const Brush& brush, const RectF& area, float opacity) {
    // The negated comparison also catches a NaN opacity.
    if (!(opacity > 0) || brush.isInvisible()) return SourceSetup::Invisible;
    const double o = std::min(1.0, static_cast<double>(opacity));
    switch (brush.kind) {
    case BrushKind::None:
        return SourceSetup::Invisible;
    case BrushKind::Solid:
        cairo_set_source_rgba(cr, unit(redOf(brush.color)), unit(greenOf(brush.color)), unit(blueOf(brush.color)),
                              unit(alphaOf(brush.color)) * o);
        return SourceSetup::Ready;
    case BrushKind::Gradient:
        return setGradient(cr, brush.gradient, area, o);
    case BrushKind::Bitmap:
        return setPicture(cr, brush, area);
    }
    return SourceSetup::Invisible;
}

bool applyStroke(cairo_t* cr, const StrokeStyle& stroke) {
    // Infinite thickness is refused as well, before any line setting has been changed.
    if (!(stroke.thickness > 0) || !std::isfinite(stroke.thickness)) return false;
    const double t = stroke.thickness;
    cairo_set_line_width(cr, t);
    cairo_set_line_cap(cr, stroke.cap == StrokeStyle::Cap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    switch (stroke.join) {
    case StrokeStyle::Join::Miter:
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        break;
    case StrokeStyle::Join::Round:
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        break;
    case StrokeStyle::Join::Bevel:
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
        break;
    }
    // Dash lengths in multiples of the thickness, so a thicker line keeps its rhythm.
    const double dash[] = {3 * t, t};
    // Entries alternate between drawn and skipped lengths, so at thickness 2 a dash is 6 on and 2
    // off, a dot 2 on and 2 off.
    const double dot[] = {t, t};
    const double dashDot[] = {3 * t, t, t, t};
    const double dashDotDot[] = {3 * t, t, t, t, t, t};
    switch (stroke.dash) {
    case StrokeStyle::Dash::Solid:
        // Dashes stay set on the context between strokes, so a solid line has to clear those of an
        // earlier one.
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    case StrokeStyle::Dash::Dash:
        cairo_set_dash(cr, dash, 2, 0);
        break;
    case StrokeStyle::Dash::Dot:
        cairo_set_dash(cr, dot, 2, 0);
        break;
    case StrokeStyle::Dash::DashDot:
        cairo_set_dash(cr, dashDot, 4, 0);
        break;
    case StrokeStyle::Dash::DashDotDot:
        cairo_set_dash(cr, dashDotDot, 6, 0);
        break;
    }
    return true;
}

}  // namespace plat::gfx
