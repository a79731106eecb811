#include "TextLayoutCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "LayoutBuilder.h"

namespace plat::gfx {
namespace {

constexpr float kMaxBoxSide = 1e6f;  // keeps Pango units (px * 1024) inside int

// Outlines are taken at one size, this em, and scaled as paths: the fonts and outlines the
// libraries keep for them then do not grow with each zoom step or turn. Paths are stored to
// 1/256 of a pixel, so an outline is exact to 1/16384 of its em, a quarter pixel at the
// largest text.
constexpr double kOutlineEm = 64;
// Path points are fixed-point with 23 bits of whole pixels: a layout larger than this many
// pixels across at kOutlineEm is taken at a smaller em instead.
constexpr double kMostOutlineExtent = 1 << 21;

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

// Whether the text may break into lines of its own. A byte of the separators' UTF-8 (NEL
// C2 85, LS E2 80 A8, PS E2 80 A9) anywhere counts, so that no removed accelerator mark
// can join one together; a false alarm only costs a layout of its own.
bool mayHaveLineBreaks(std::string_view text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t') || b == 0x85 || b == 0xA8 || b == 0xA9) return true;
    }
    return false;
}

}  // namespace

bool isDrawableFontSize(float size) { return size > 0 && size <= 4096; }

namespace {
// The pixel scale asked for on this thread, kept apart from the thread's cache so that
// asking does not make the cache: its font map would start loading the font configuration
// at once (on a thread of Pango's), beside the one start-up loads meanwhile, twice the work.
thread_local double requestedPixelScale = 1;
thread_local TextLayoutCache* threadCache = nullptr;
}  // namespace

TextLayoutCache& TextLayoutCache::forThisThread() {
    thread_local TextLayoutCache cache;
    return cache;
}

TextLayoutCache::TextLayoutCache() : pixelScale_(requestedPixelScale) {
    threadCache = this;
    fontMap_ = pango_cairo_font_map_get_default();
    // As the desktop's toolkits draw text: hinted as fontconfig says, with advances hinted
    // to whole pixels (glyph images are placed on whole pixels, so fractional advances
    // show as uneven gaps between letters). Antialiasing is grey whatever fontconfig says:
    // subpixel colour fringes would depend on the screen, and frames would not compare.
    fontOptions_ = cairo_font_options_create();
    cairo_font_options_set_antialias(fontOptions_, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fontOptions_, CAIRO_HINT_STYLE_DEFAULT);
    cairo_font_options_set_hint_metrics(fontOptions_, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(fontOptions_, CAIRO_SUBPIXEL_ORDER_DEFAULT);
}

TextLayoutCache::~TextLayoutCache() {
    threadCache = nullptr;
    forgetAll();
    cairo_font_options_destroy(fontOptions_);
    if (outlineContext_) cairo_destroy(outlineContext_);
    if (outlineSurface_) cairo_surface_destroy(outlineSurface_);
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

KeptLayout& TextLayoutCache::get(std::string_view text, const Font& font, const TextOptions& given, float boxWidth,
                                 float boxHeight) {
    // A layout does not depend on where it is placed up and down: texts that differ only
    // in that share one.
    TextOptions options = given;
    options.vertical = TextAlign::Leading;
    const int width = layoutWidth(options, boxWidth);
    const int height = layoutHeight(options, boxHeight);
    // Nor, on one line without a width, where it goes left and right: the line is as wide
    // as the layout. A text measured one way and drawn another (a menu item) is laid out once.
    if (width < 0 && !mayHaveLineBreaks(text)) options.horizontal = TextAlign::Leading;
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
    entry.kept.layout = buildLayout({fontMap_, fontOptions_, entry.text, font, options, width, height, pixelScale_});
    readExtents(entry.kept);
    entry.kept.bytes = entry.text.size();
    ++built_;
    bytesLaidOut_ += entry.text.size();
    entries_.push_front(std::move(entry));
    index_.emplace(hash, entries_.begin());

    textBytes_ += entries_.front().text.size();
    layoutBytes_ += estimatedBytes(entries_.front().text.size());
    while (entries_.size() > 1 && (entries_.size() > kCapacity || layoutBytes_ > kMemoryBudget)) evictOldest();
    return entries_.front().kept;
}

void TextLayoutCache::evictOldest() {
    auto oldest = std::prev(entries_.end());
    const auto [from, to] = index_.equal_range(oldest->hash);
    for (auto it = from; it != to; ++it)
        if (it->second == oldest) {
            index_.erase(it);
            break;
        }
    textBytes_ -= oldest->text.size();
    layoutBytes_ -= estimatedBytes(oldest->text.size());
    layoutBytes_ -= oldest->kept.outlineBytes;
    release(oldest->kept);
    entries_.erase(oldest);
}

void TextLayoutCache::forgetAll() {
    for (Entry& e : entries_) release(e.kept);
    entries_.clear();
    index_.clear();
    textBytes_ = 0;
    layoutBytes_ = 0;
}

void TextLayoutCache::setPixelScale(double scale) {
    if (!(std::isfinite(scale) && scale > 0))
        throw std::invalid_argument("text pixel scale " + std::to_string(scale) + " is not a positive number");
    if (scale == pixelScale_) return;
    forgetAll();
    pixelScale_ = scale;
}

void TextLayoutCache::release(KeptLayout& kept) {
    g_object_unref(kept.layout);
    if (kept.outline) cairo_path_destroy(kept.outline);
}

const cairo_path_t& TextLayoutCache::outlineOf(KeptLayout& kept, float fontSize) {
    if (kept.outline) return *kept.outline;
    if (!outlineContext_) {
        // Unbounded: Cairo leaves out of a path the glyphs it finds far outside the surface
        // (ten ems beyond its edge), so a surface of any size would cut long texts short.
        outlineSurface_ = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
        outlineContext_ = cairo_create(outlineSurface_);
    }
    cairo_t* const cr = outlineContext_;
    const RectF& ink = kept.ink;
    const float reach = std::max({std::abs(ink.left), std::abs(ink.right), std::abs(ink.top), std::abs(ink.bottom),
                                  kept.size.width, kept.size.height, 1.0f});
    const double atEm = std::min(kOutlineEm / static_cast<double>(fontSize), kMostOutlineExtent / static_cast<double>(reach));
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_scale(cr, atEm, atEm);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    pango_cairo_layout_path(cr, kept.layout);
    kept.outline = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_restore(cr);
    if (kept.outline->status == CAIRO_STATUS_SUCCESS) {
        kept.outlineBytes = sizeof(cairo_path_t) + sizeof(cairo_path_data_t) * static_cast<std::size_t>(kept.outline->num_data);
        layoutBytes_ += kept.outlineBytes;
    }
    return *kept.outline;
}

TextCacheStats textCacheStats() { return TextLayoutCache::forThisThread().stats(); }

void setTextPixelScale(double scale) {
    if (!(std::isfinite(scale) && scale > 0))
        throw std::invalid_argument("text pixel scale " + std::to_string(scale) + " is not a positive number");
    requestedPixelScale = scale;
    if (threadCache) threadCache->setPixelScale(scale);
}

double textPixelScale() { return requestedPixelScale; }

}  // namespace plat::gfx
