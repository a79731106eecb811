#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "CanvasGuards.h"
#include "RecordTags.h"
#include "TextLayoutCache.h"
#include "WrappedPart.h"
#include "plat/graphics/Canvas.h"

namespace plat::gfx {
namespace {

// Text is drawn from glyph images only untransformed (the canvas's scale aside) and below
// this size on the surface, in pixels of the em; zoomed, turned or larger text is filled
// as outlines. The libraries keep glyph images, and a font to make them, for every scale
// and turn text was drawn at, bounded by how many, not by how big: zooming the panel far
// in and back left tens of megabytes behind, and a long session of zooms and turns ten.
// Outlines are kept at one size for all of them and cost a few hundred bytes a glyph.
constexpr double kOutlineFromEm = 48;

}  // namespace

void Canvas::fillText(const RectF& box, std::string_view utf8, const Font& font, AlphaColor color,
                      const TextOptions& options, float opacity) {
    if (record_) {
        recordCall(record::FillText);
        record_->put(box);
        record_->putText(utf8);
        record_->putText(font.family);
        record_->put(font.size), record_->put(font.bold), record_->put(font.italic), record_->put(font.underline);
        record_->put(font.strikeOut);
        record_->put(color);
        record_->put(options.horizontal), record_->put(options.vertical), record_->put(options.wordWrap);
        record_->put(options.trimming), record_->put(options.accelerators);
        record_->put(opacity);
        record_->markText();
        // What would overflow the box is clipped.
        return touchLocal(box, 0, kGlyphRim);
    }
    if (!canDraw() || utf8.empty() || !isFinite(box) || !isDrawableFontSize(font.size)) return;
    const AlphaColor shown = withOpacity(color, opacity);
    if (alphaOf(shown) == 0) return;

    TextLayoutCache& cache = TextLayoutCache::forThisThread();
    // A wrapped text far longer than the box is laid out only as far as the box shows it,
    // and shown from its start: its middle or end would need all of it laid out.
    const WrappedPart part = wrappedPartShown(cache, utf8, font, options, box.width(), box.height());
    TextOptions used = options;
    if (part.cut) used.vertical = TextAlign::Leading;
    KeptLayout& kept = cache.get(part.text, font, used, box.width(), box.height());
    cairo_matrix_t transform;
    cairo_get_matrix(cr_, &transform);
    const bool untransformed = transform.xx == 1 && transform.yx == 0 && transform.xy == 0 && transform.yy == 1;
    const bool outlined = !untransformed || static_cast<double>(font.size) * scale_ >= kOutlineFromEm;

    const RectF placed = placeText(box, kept.size, used);
    double x = placed.left - kept.logicalOrigin.x, y = placed.top - kept.logicalOrigin.y;
    // Unturned text starts on a whole pixel of the surface: its baseline then sits on the
    // pixel grid and stems stay crisp instead of smeared over two rows. (Cairo's device
    // space is still logical; the canvas's scale lies beyond it.)
    if (matrix_.isAxisAligned()) {
        cairo_user_to_device(cr_, &x, &y);
        x = std::round(x * scale_) / scale_;
        y = std::round(y * scale_) / scale_;
        cairo_device_to_user(cr_, &x, &y);
    }

    const RectF ink = kept.ink.offset(static_cast<float>(x), static_cast<float>(y));
    const bool overflows = ink.left < box.left || ink.top < box.top || ink.right > box.right || ink.bottom > box.bottom;

    cairo_save(cr_);
    if (overflows) {
        cairo_new_path(cr_);
        cairo_rectangle(cr_, box.left, box.top, box.width(), box.height());
        cairo_clip(cr_);
    }
    cairo_set_source_rgba(cr_, redOf(shown) / 255.0, greenOf(shown) / 255.0, blueOf(shown) / 255.0,
                          alphaOf(shown) / 255.0);
    if (outlined) {
        const cairo_path_t& outline = cache.outlineOf(kept, font.size);
        cairo_new_path(cr_);
        cairo_translate(cr_, x, y);
        if (outline.status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr_, &outline);
        cairo_fill(cr_);
    } else {
        cairo_move_to(cr_, x, y);
        pango_cairo_show_layout(cr_, kept.layout);
    }
    cairo_restore(cr_);
}

}  // namespace plat::gfx
