#pragma once
// Text placement and measuring. Layouts are built by Pango once per (text, font, options,
// wrap width) and kept; painting the same label again reuses its layout.
//
// Text is UTF-8; bytes that are not valid UTF-8 (and NUL) are shown as "?", one for each
// byte, so byte indexes stay those of the caller's string.

#include <cstddef>
#include <string>
#include <string_view>

#include "plat/graphics/Font.h"
#include "plat/graphics/Geometry.h"

namespace plat::gfx {

enum class TextAlign { Leading, Center, Trailing };
enum class TextTrimming { None, Character, Word };

struct TextOptions {
    TextAlign horizontal = TextAlign::Leading;
    TextAlign vertical = TextAlign::Center;
    bool wordWrap = false;
    // What to do with a line that does not fit the box's width: cut it (None) or end it
    // with "…" after the last character (Character) or word (Word) that fits. With
    // wordWrap, the last line that fits the box's height is the one trimmed.
    TextTrimming trimming = TextTrimming::None;
    // "&" marks an accelerator: a single "&" is not shown, "&&" shows one "&".
    bool accelerators = true;

    friend bool operator==(const TextOptions&, const TextOptions&) = default;
};

// The text as shown under the accelerator rule.
std::string displayText(std::string_view text);

// Size of the text's layout. maxWidth > 0 is the box width (wrapping with wordWrap, and
// trimming); 0 or less means unbounded. With trimming, maxHeight > 0 limits wrapped lines.
SizeF measureText(std::string_view utf8, const Font& font, const TextOptions& options, float maxWidth,
                  float maxHeight = 0);

// Where a layout of `textSize` sits in `box` under the options' alignments; this is where
// Canvas::fillText puts the text, so an edit box can place its caret and selection to match.
RectF placeText(const RectF& box, SizeF textSize, const TextOptions& options);

// Single-line helpers for editing. They see the text as it is (no accelerator rule, no
// wrapping) with x measured from the start of its layout.
//
// The caret's line for a caret before byte `byteIndex` (clamped to the text; an index inside
// a UTF-8 sequence counts as the start of that character): x, top and height.
RectF caretRect(std::string_view utf8, const Font& font, std::size_t byteIndex);
// The byte index of the caret position nearest to x (0 left of the text, size() right of it).
std::size_t byteIndexAtX(std::string_view utf8, const Font& font, float x);

// Layouts are kept per thread, as Pango's font maps are. These counts say how this thread's
// are kept: how many were built, how many are kept now, how much text they hold and about
// how much memory they take (the oldest unused ones go beyond a few thousand, or beyond a
// few megabytes of memory), and how many bytes of text were laid out so far (the work that
// grows with a text's length). A layout is never laid out again: zooming or turning text
// draws the one kept layout as outlines.
struct TextCacheStats {
    std::size_t layoutsBuilt = 0;
    std::size_t kept = 0;
    std::size_t keptTextBytes = 0;
    std::size_t bytesLaidOut = 0;
    std::size_t keptLayoutBytes = 0;  // an estimate
};
TextCacheStats textCacheStats();

// The pixels per unit of the surfaces text is shown on, for this thread: text is laid out
// for them, hinted at their size and with each glyph on a whole one of them (where its
// image is drawn), so that what the functions here measure is what is drawn there. 1 until
// set; the window sets its display's scale. Changing it lets go of the kept layouts.
// Throws std::invalid_argument for a scale that is not a positive finite number.
void setTextPixelScale(double scale);
double textPixelScale();

}  // namespace plat::gfx
