#include "TextLayoutCache.h"

#include <bit>
#include <cmath>
#include <functional>
#include <vector>

#include "Utf8Repair.h"

namespace plat::gfx {
namespace {

constexpr float kMaxBoxSide = 1e6f;  // keeps Pango units (px * 1024) inside int

void mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

std::size_t hashOf(std::string_view text, const Font& font, const TextOptions& o, int width, int height) {
    std::size_t h = std::hash<std::string_view>{}(text);
    mix(h, std::hash<std::string_view>{}(font.family));
    mix(h, std::bit_cast<std::uint32_t>(font.size));
    mix(h, (font.bold ? 1u : 0u) | (font.italic ? 2u : 0u) | (font.underline ? 4u : 0u) | (font.strikeOut ? 8u : 0u) |
               (static_cast<unsigned>(o.horizontal) << 4) | (static_cast<unsigned>(o.vertical) << 6) |
               (o.wordWrap ? 256u : 0u) | (static_cast<unsigned>(o.trimming) << 9) | (o.accelerators ? 2048u : 0u));
    mix(h, static_cast<std::size_t>(static_cast<unsigned>(width)));
    mix(h, static_cast<std::size_t>(static_cast<unsigned>(height)));
    return h;
}

int toPangoUnits(float px) { return static_cast<int>(std::lround(static_cast<double>(px) * PANGO_SCALE)); }

// The width the layout is built for: only wrapping and trimming look at the box's width
// (alignment is done by placing the layout), so other labels share one layout whatever
// their width.
int layoutWidth(const TextOptions& o, float boxWidth) {
    const bool usesWidth = o.wordWrap || o.trimming != TextTrimming::None;
    if (!usesWidth || !(boxWidth > 0)) return -1;
    return toPangoUnits(std::min(boxWidth, kMaxBoxSide));
}

int layoutHeight(const TextOptions& o, float boxHeight) {
    if (!o.wordWrap || o.trimming == TextTrimming::None || !(boxHeight > 0)) return 0;
    return toPangoUnits(std::min(boxHeight, kMaxBoxSide));
}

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

}  // namespace

bool isDrawableFontSize(float size) { return size > 0 && size <= 4096; }

TextLayoutCache& TextLayoutCache::forThisThread() {
    thread_local TextLayoutCache cache;
    return cache;
}

TextLayoutCache::TextLayoutCache() {
    fontMap_ = pango_cairo_font_map_get_default();
    // Frames must come out the same on every machine: no hinting (it depends on the
    // FreeType build), unhinted metrics (so layouts scale exactly), grey antialiasing
    // (subpixel colour fringes would depend on the screen).
    fontOptions_ = cairo_font_options_create();
    cairo_font_options_set_antialias(fontOptions_, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fontOptions_, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fontOptions_, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(fontOptions_, CAIRO_SUBPIXEL_ORDER_DEFAULT);
}

TextLayoutCache::~TextLayoutCache() {
    for (Entry& e : entries_) g_object_unref(e.kept.layout);
    cairo_font_options_destroy(fontOptions_);
}

PangoLayout* TextLayoutCache::newLayout(const std::string& shown, const Font& font, const TextOptions& options,
                                        int width, int height, bool ellipsize) {
    PangoContext* context = pango_font_map_create_context(fontMap_);
    pango_cairo_context_set_font_options(context, fontOptions_);
    // Unrounded glyph positions keep a layout's width proportional to the font size, so
    // measurements hold at every zoom.
    pango_context_set_round_glyph_positions(context, FALSE);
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

PangoLayout* TextLayoutCache::build(const std::string& text, const Font& font, const TextOptions& options, int width,
                                    int height) {
    const std::string shown = repairUtf8(options.accelerators ? displayText(text) : std::string_view(text));
    const bool trims = options.trimming != TextTrimming::None && width > 0;
    if (!trims || options.trimming == TextTrimming::Character)
        return newLayout(shown, font, options, width, height, trims);

    // Word trimming: Pango only ellipsizes at characters, so find the longest run of whole
    // words that fits with "…" after it.
    auto fits = [&](PangoLayout* layout) {
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        if (options.wordWrap) return height <= 0 || logical.height <= height;
        return logical.width <= width;
    };
    PangoLayout* whole = newLayout(shown, font, options, width, height, false);
    if (fits(whole)) return whole;
    g_object_unref(whole);

    std::vector<std::size_t> wordEnds;
    for (std::size_t i = 1; i < shown.size(); ++i)
        if (isBlank(shown[i]) && !isBlank(shown[i - 1])) wordEnds.push_back(i);

    PangoLayout* best = nullptr;
    std::size_t lo = 0, hi = wordEnds.size();  // candidates [lo, hi) still open
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        PangoLayout* candidate =
            newLayout(shown.substr(0, wordEnds[mid]) + "\u2026", font, options, width, height, false);
        if (fits(candidate)) {
            if (best) g_object_unref(best);
            best = candidate;
            lo = mid + 1;
        } else {
            g_object_unref(candidate);
            hi = mid;
        }
    }
    // Not even the first word fits: cut inside it rather than show nothing.
    return best ? best : newLayout(shown, font, options, width, height, true);
}

void TextLayoutCache::readExtents(KeptLayout& kept) {
    PangoRectangle ink, logical;
    pango_layout_get_extents(kept.layout, &ink, &logical);
    const float s = 1.0f / PANGO_SCALE;
    kept.logicalOrigin = {static_cast<float>(logical.x) * s, static_cast<float>(logical.y) * s};
    kept.size = {static_cast<float>(logical.width) * s, static_cast<float>(logical.height) * s};
    kept.ink = RectF::fromSize(static_cast<float>(ink.x) * s, static_cast<float>(ink.y) * s,
                               static_cast<float>(ink.width) * s, static_cast<float>(ink.height) * s);
}

KeptLayout& TextLayoutCache::get(std::string_view text, const Font& font, const TextOptions& options, float boxWidth,
                                 float boxHeight) {
    const int width = layoutWidth(options, boxWidth);
    const int height = layoutHeight(options, boxHeight);
    const std::size_t hash = hashOf(text, font, options, width, height);

    const auto [first, last] = index_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        Entry& e = *it->second;
        if (e.width == width && e.height == height && e.options == options && e.font == font && e.text == text) {
            entries_.splice(entries_.begin(), entries_, it->second);
            return e.kept;
        }
    }

    Entry entry{hash, std::string(text), font, options, width, height, {}};
    entry.kept.layout = build(entry.text, font, options, width, height);
    readExtents(entry.kept);
    ++built_;
    entries_.push_front(std::move(entry));
    index_.emplace(hash, entries_.begin());

    if (entries_.size() > kCapacity) {
        auto oldest = std::prev(entries_.end());
        const auto [from, to] = index_.equal_range(oldest->hash);
        for (auto it = from; it != to; ++it)
            if (it->second == oldest) {
                index_.erase(it);
                break;
            }
        g_object_unref(oldest->kept.layout);
        entries_.erase(oldest);
    }
    return entries_.front().kept;
}

void TextLayoutCache::prepareFor(KeptLayout& kept, cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xx == kept.xx && m.yx == kept.yx && m.xy == kept.xy && m.yy == kept.yy) return;
    pango_cairo_update_layout(cr, kept.layout);
    kept.xx = m.xx;
    kept.yx = m.yx;
    kept.xy = m.xy;
    kept.yy = m.yy;
    readExtents(kept);
    ++updated_;
}

TextCacheStats textCacheStats() { return TextLayoutCache::forThisThread().stats(); }

}  // namespace plat::gfx
