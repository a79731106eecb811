#include <cmath>

#include "TextLayoutCache.h"
#include "plat/graphics/Text.h"

namespace plat::gfx {
namespace {

float alignFactor(TextAlign a) {
    switch (a) {
    case TextAlign::Leading:
        return 0;
    case TextAlign::Center:
        return 0.5f;
    case TextAlign::Trailing:
        return 1;
    }
    return 0;
}

// What the editing helpers lay out: the text itself on one line.
constexpr TextOptions kPlainLine{TextAlign::Leading, TextAlign::Leading, false, TextTrimming::None, false};

std::size_t characterStart(std::string_view text, std::size_t index) {
    if (index >= text.size()) return text.size();
    while (index > 0 && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80) --index;
    return index;
}

}  // namespace

SizeF measureText(std::string_view utf8, const Font& font, const TextOptions& options, float maxWidth,
                  float maxHeight) {
    if (!isDrawableFontSize(font.size)) return {};
    return TextLayoutCache::forThisThread().get(utf8, font, options, maxWidth, maxHeight).size;
}

RectF placeText(const RectF& box, SizeF textSize, const TextOptions& options) {
    const float x = box.left + (box.width() - textSize.width) * alignFactor(options.horizontal);
    const float y = box.top + (box.height() - textSize.height) * alignFactor(options.vertical);
    return {x, y, x + textSize.width, y + textSize.height};
}

RectF caretRect(std::string_view utf8, const Font& font, std::size_t byteIndex) {
    if (!isDrawableFontSize(font.size)) return {};
    KeptLayout& kept = TextLayoutCache::forThisThread().get(utf8, font, kPlainLine, 0, 0);
    // The characters are those of the text as laid out, where each byte that is not UTF-8
    // stands alone as "?" (at the same index).
    const std::string_view laidOut(pango_layout_get_text(kept.layout), utf8.size());
    PangoRectangle strong;
    pango_layout_get_cursor_pos(kept.layout, static_cast<int>(characterStart(laidOut, byteIndex)), &strong, nullptr);
    const float s = 1.0f / PANGO_SCALE;
    const float x = static_cast<float>(strong.x) * s, y = static_cast<float>(strong.y) * s;
    return {x, y, x, y + static_cast<float>(strong.height) * s};
}

std::size_t byteIndexAtX(std::string_view utf8, const Font& font, float x) {
    if (!isDrawableFontSize(font.size) || utf8.empty() || !(x > 0)) return 0;  // NaN too
    KeptLayout& kept = TextLayoutCache::forThisThread().get(utf8, font, kPlainLine, 0, 0);
    const double clamped = std::min(static_cast<double>(x), 1e6);
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(kept.layout, static_cast<int>(std::lround(clamped * PANGO_SCALE)), 0, &index, &trailing);
    // `trailing` counts characters past `index`, when x lies in the right half of one.
    const char* text = pango_layout_get_text(kept.layout);
    const char* at = g_utf8_offset_to_pointer(text + index, trailing);
    const std::size_t result = static_cast<std::size_t>(at - text);
    return result > utf8.size() ? utf8.size() : result;
}

}  // namespace plat::gfx
