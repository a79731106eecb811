#pragma once
// The kept Pango layouts. Building a layout (shaping, line breaking) costs about five times
// drawing it, so each (text, font, options, box) keeps one layout. Layouts are laid out
// untransformed only: text under a zoom or turn is drawn as outlines scaled as paths, so no
// transform needs a layout, or fonts, of its own.

#include <pango/pangocairo.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "plat/graphics/Font.h"
#include "plat/graphics/Geometry.h"
#include "plat/graphics/Text.h"

namespace plat::gfx {

struct KeptLayout {
    PangoLayout* layout = nullptr;
    PointF logicalOrigin;  // top-left of the logical extents, relative to the layout origin
    SizeF size;            // logical extents
    RectF ink;             // relative to the layout origin
    std::size_t bytes = 0;  // of the text laid out
    // The layout's outline at its origin, made when it is first drawn as one.
    cairo_path_t* outline = nullptr;
    std::size_t outlineBytes = 0;
};

bool isDrawableFontSize(float size);

class TextLayoutCache {
public:
    // One per thread: Pango's default font map is per thread.
    static TextLayoutCache& forThisThread();

    TextLayoutCache();
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    // The layout for these inputs, built on first use. The font size must be drawable.
    // The reference stays valid until the next call of get().
    KeptLayout& get(std::string_view text, const Font& font, const TextOptions& options, float boxWidth,
                    float boxHeight);

    // The kept layout's outline in its own units, with the layout's origin at (0, 0); made
    // on first use and kept with the layout (and counted in its memory).
    const cairo_path_t& outlineOf(KeptLayout& kept, float fontSize);

    // The pixels per unit layouts are made for; a change lets go of every kept layout.
    double pixelScale() const { return pixelScale_; }
    void setPixelScale(double scale);

    TextCacheStats stats() const {
        return {built_, entries_.size(), textBytes_, bytesLaidOut_, layoutBytes_};
    }

    // Kept layouts are bounded in number and in the memory they take. Pango does not say
    // what a layout holds; laid out and drawn, one takes about 2 KiB and 30 to 45 bytes a
    // byte of its text (lines, runs, glyphs, attributes), so the estimate is on the high
    // side of that. Bounding the text alone let an edit box that was typed into keep every
    // version of its text, each costing forty times its size. The one in use is always kept.
    // The window's own labels, all drawn, take about a quarter of the budget; the rest holds
    // the last few versions of a text being typed and long wrapped texts a box's worth each.
    static constexpr std::size_t kCapacity = 2048;
    static constexpr std::size_t kLayoutBytes = 4096;
    static constexpr std::size_t kBytesPerTextByte = 48;
    static constexpr std::size_t kMemoryBudget = std::size_t{2} << 20;
    static constexpr std::size_t estimatedBytes(std::size_t textBytes) {
        return kLayoutBytes + kBytesPerTextByte * textBytes;
    }

private:
    struct Entry {
        std::size_t hash;
        std::string text;
        Font font;
        TextOptions options;
        int width, height;  // Pango units; -1 / 0 when the layout ignores them
        KeptLayout kept;
    };
    using Lru = std::list<Entry>;

    static void readExtents(KeptLayout& kept);
    static void release(KeptLayout& kept);
    void evictOldest();
    void forgetAll();

    PangoFontMap* fontMap_ = nullptr;
    cairo_font_options_t* fontOptions_ = nullptr;
    double pixelScale_ = 1;
    // Where outlines are made: a context of its own on a surface without bounds, since the
    // one being drawn on may clip everything away at that moment, or all past a few ems
    // beyond its edge, and the text's outline then comes out empty or cut.
    cairo_surface_t* outlineSurface_ = nullptr;
    cairo_t* outlineContext_ = nullptr;
    Lru entries_;  // most recently used first
    std::unordered_multimap<std::size_t, Lru::iterator> index_;
    std::size_t built_ = 0;
    std::size_t textBytes_ = 0;
    std::size_t bytesLaidOut_ = 0;
    std::size_t layoutBytes_ = 0;  // estimated, as estimatedBytes() of each kept text
};

}  // namespace plat::gfx
