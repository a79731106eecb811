#include "WrappedPart.h"

#include <algorithm>
#include <cmath>

#include "TextLayoutCache.h"

namespace plat::gfx {
namespace {

// A part never grows past this: a box that does not fill with it shows text no one reads
// (runs of spaces or of characters without width), and this bounds what it costs.
constexpr std::size_t kMostBytes = std::size_t{16} << 10;

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offset after `count` shown characters of `text`. Under the accelerator rule a
// single "&" shows nothing and "&&" shows one "&", so a pair is never split.
std::size_t afterCharacters(std::string_view text, std::size_t count, bool accelerators) {
    std::size_t i = 0;
    while (i < text.size() && count > 0) {
        if (accelerators && text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                i += 2;
                --count;
            } else {
                ++i;
            }
            continue;
        }
        // A lead byte and at most three more: a longer run is not UTF-8 and shows one "?" a byte.
        ++i;
        for (int k = 0; k < 3 && i < text.size() && isContinuation(text[i]); ++k) ++i;
        --count;
    }
    return i;
}

// Whether the second last line starts at or below the box's bottom: each line the box
// shows is then followed by two more, so no text after the part could change it.
bool runsPastBox(PangoLayout* layout, float boxHeight) {
    const int lines = pango_layout_get_line_count(layout);
    if (lines < 3) return false;
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    for (int i = 0; i < lines - 2; ++i) pango_layout_iter_next_line(it);
    int top = 0, bottom = 0;
    pango_layout_iter_get_line_yrange(it, &top, &bottom);
    pango_layout_iter_free(it);
    return static_cast<double>(top) >= static_cast<double>(boxHeight) * PANGO_SCALE;
}

}  // namespace

WrappedPart wrappedPartShown(TextLayoutCache& cache, std::string_view text, const Font& font,
                             const TextOptions& options, float boxWidth, float boxHeight) {
    const WrappedPart whole{text, false};
    if (!options.wordWrap || !std::isfinite(boxWidth) || !std::isfinite(boxHeight) || boxWidth <= 0 ||
        boxHeight <= 0 || !isDrawableFontSize(font.size))
        return whole;
    // A first guess: lines as tall as the font, three past the box, of characters half as
    // wide as it. Narrower characters double the guess until the lines run past the box.
    const double lines = std::ceil(static_cast<double>(boxHeight) / font.size) + 3;
    const double perLine = std::ceil(static_cast<double>(boxWidth) / (font.size * 0.5)) + 1;
    std::size_t count = static_cast<std::size_t>(std::min(lines * perLine, static_cast<double>(kMostBytes)));
    // Checked without trimming: trimming ends the box's last line with "…" either way, since
    // text follows it in the part as in the whole.
    TextOptions untrimmed = options;
    untrimmed.trimming = TextTrimming::None;
    for (;;) {
        const std::size_t end = afterCharacters(text, count, options.accelerators);
        if (end >= text.size()) return whole;
        const std::string_view part = text.substr(0, end);
        if (end >= kMostBytes || runsPastBox(cache.get(part, font, untrimmed, boxWidth, 0).layout, boxHeight))
            return {part, true};
        count *= 2;
    }
}

}  // namespace plat::gfx
