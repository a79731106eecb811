#include "LayoutBuilder.h"

#include <string>
#include <vector>

#include "Utf8Repair.h"

namespace plat::gfx {
namespace {

PangoAlignment alignmentOf(TextAlign a) {
    switch (a) {
    case TextAlign::Leading:
        return PANGO_ALIGN_LEFT;
    case TextAlign::Center:
        return PANGO_ALIGN_CENTER;
    case TextAlign::Trailing:
        return PANGO_ALIGN_RIGHT;
    }
    return PANGO_ALIGN_LEFT;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

PangoLayout* newLayout(const LayoutRequest& r, const std::string& shown, bool ellipsize) {
    const Font& font = r.font;
    const TextOptions& options = r.options;
    const int width = r.width, height = r.height;
    PangoContext* context = pango_font_map_create_context(r.fontMap);
    pango_cairo_context_set_font_options(context, r.fontOptions);
    // Glyph positions on whole pixels, as the glyph images are drawn; a zoomed or turned
    // text is this layout's outline scaled, so its measurements hold at every zoom.
    pango_context_set_round_glyph_positions(context, TRUE);
    // Laid out for the surface's own pixels: hinted at their size, with whole ones between
    // glyphs, so that a display at 125 % does not round glyphs that start on whole units
    // one way or the other.
    if (r.pixelScale != 1) {
        PangoMatrix scaled = PANGO_MATRIX_INIT;
        pango_matrix_scale(&scaled, r.pixelScale, r.pixelScale);
        pango_context_set_matrix(context, &scaled);
    }
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);

    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font.family.c_str());
    pango_font_description_set_absolute_size(desc, static_cast<double>(font.size) * PANGO_SCALE);
    pango_font_description_set_weight(desc, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);

    if (font.underline || font.strikeOut) {
        PangoAttrList* attrs = pango_attr_list_new();
        if (font.underline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (font.strikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }

    pango_layout_set_text(layout, shown.data(), static_cast<int>(shown.size()));
    pango_layout_set_alignment(layout, alignmentOf(options.horizontal));
    if (options.wordWrap && width > 0) {
        pango_layout_set_width(layout, width);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        if (ellipsize && height > 0) {
            pango_layout_set_height(layout, height);
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        }
    } else if (ellipsize && width > 0) {
        // With ellipsizing on, Pango keeps each paragraph on one line instead of wrapping.
        pango_layout_set_width(layout, width);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    return layout;
}

}  // namespace

PangoLayout* buildLayout(const LayoutRequest& r) {
    const TextOptions& options = r.options;
    const int width = r.width, height = r.height;
    const std::string_view text = r.text;
    // Accelerator marks go first, so everything below, including the word offsets, refers to the
    // text as shown.
    const std::string shown = repairUtf8(options.accelerators ? displayText(text) : text);
    // Without a width there is nothing to trim to.
    const bool trims = options.trimming != TextTrimming::None && width > 0;
    if (!trims || options.trimming == TextTrimming::Character)
        return newLayout(r, shown, trims);

    // Word trimming: Pango only ellipsizes at characters, so find the longest run of whole
    // words that fits with "…" after it.
    auto fits = [&](PangoLayout* layout) {
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        // Wrapping already deals with the width, so only the height can be exceeded; a height of 0
        // means no limit.
        if (options.wordWrap) return height <= 0 || logical.height <= height;
        return logical.width <= width;
    };
    // Text that fits untrimmed must not get an ellipsis, so it is tried whole first.
    PangoLayout* whole = newLayout(r, shown, false);
    if (fits(whole)) return whole;
    g_object_unref(whole);

    std::vector<std::size_t> wordEnds;
    // Records where each word followed by a blank ends: "one two  three" gives 3 and 7. The last
    // word needs no entry, since the full text has already failed. Blanks are single bytes in
    // UTF-8, so cutting there never splits a character.
    for (std::size_t i = 1; i < shown.size(); ++i)
        if (isBlank(shown[i]) && !isBlank(shown[i - 1])) wordEnds.push_back(i);

    PangoLayout* best = nullptr;
    std::size_t lo = 0, hi = wordEnds.size();  // candidates [lo, hi) still open
    // Binary search, resting on the rule that if a prefix doesn't fit, no longer one does. Seven
    // word ends take three layouts at most.
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        PangoLayout* candidate = newLayout(r, shown.substr(0, wordEnds[mid]) + "\u2026", false);
        if (fits(candidate)) {
            // After a fit the search goes on only among longer prefixes, so a later fit always
            // replaces this one.
            if (best) g_object_unref(best);
            best = candidate;
            lo = mid + 1;
        } else {
            g_object_unref(candidate);
            hi = mid;
        }
    }
    // Not even the first word fits: cut inside it rather than show nothing.
    return best ? best : newLayout(r, shown, true);
}

}  // namespace plat::gfx
