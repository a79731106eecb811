#pragma once
// How much of a wrapped text its box can show. A box shows a few lines, so a text far longer
// than that is laid out only as far as a little past the box's last line: Pango's cost (and,
// for long words, its line breaking, which grows with the square of the word) then stays that
// of a box's worth of text, however long the text.

#include <string_view>

#include "plat/graphics/Font.h"
#include "plat/graphics/Text.h"

namespace plat::gfx {

class TextLayoutCache;

struct WrappedPart {
    std::string_view text;  // a start of the text, cut between whole characters
    bool cut = false;       // false when it is the whole text
};

// The start of `text` whose lines, wrapped at `boxWidth`, run two lines past `boxHeight`:
// the lines inside the box are then the same as the whole text's. The whole text when
// it is shorter, or when the options don't wrap or the box is not a finite positive size.
WrappedPart wrappedPartShown(TextLayoutCache& cache, std::string_view text, const Font& font,
                             const TextOptions& options, float boxWidth, float boxHeight);

}  // namespace plat::gfx
