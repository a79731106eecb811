// Wrapped texts far longer than their box: the box shows the lines the text starts with,
// exactly as the whole text laid out would, and what is laid out stays a box's worth.

#include <gtest/gtest.h>

#include <string>

#include "plat/graphics/Canvas.h"
#include "plat/graphics/Matrix.h"
#include "plat/graphics/Text.h"

using namespace plat::gfx;

namespace {

constexpr AlphaColor kInk = 0xFF202020u;
constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// `pattern` repeated to at least `bytes`.
std::string repeated(std::string_view pattern, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + pattern.size());
    while (text.size() < bytes) text += pattern;
    return text;
}

// The first `bytes` of `text`, cut between characters.
std::string startOf(const std::string& text, std::size_t bytes) {
    while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
    return text.substr(0, bytes);
}

bool sameRows(const Canvas& a, const Canvas& b, int rows) {
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < a.pixelWidth(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

int inkIn(const Canvas& c, int rows) {
    int n = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < c.pixelWidth(); ++x) n += (c.pixel(x, y) >> 24) != 0;
    return n;
}

}  // namespace

TEST(LongWrappedText, ShowsTheLinesTheWholeTextStartsWithAndLaysOutABoxsWorth) {
    struct Case {
        const char* name;
        std::string pattern;
    };
    const Case cases[] = {
        {"one word without spaces", "abcdefghijklmnopqrstuvwxyz"},
        {"words and spaces", "lorem ipsum dolor sit amet "},
        {"short lines", "line one\nline two is longer\n\n"},
        {"two- and three-byte characters", "\xC3\xA9t\xC3\xA9\xE4\xB8\xAD\xE6\x96\x87"},
        {"accelerator marks", "Fish && Chips &x&&&y "},
        {"narrow letters", "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii."},
        {"bytes that are not UTF-8", "\x80\x80\x80\x80\x80\x80\xFF" "a"},
        {"narrow letters under two marks each", "l\xCC\x81\xCC\xA3i\xCC\x80\xCC\xA3"},
    };
    const RectF box{5, 5, 270, 46};  // the status label's size: 265 x 41
    const Font font{"Inter", 16};
    for (const Case& c : cases)
        for (const float zoom : {1.0f, 2.5f})
            for (const TextAlign vertical : {TextAlign::Leading, TextAlign::Center}) {
                SCOPED_TRACE(std::string(c.name) + (vertical == TextAlign::Center ? ", centred" : ", at the top") +
                             ", zoomed " + std::to_string(zoom));
                const std::string whole = repeated(c.pattern, kMegabyte);
                TextOptions options;
                options.wordWrap = true;
                options.vertical = vertical;
                const int width = static_cast<int>(280 * zoom), rows = static_cast<int>(46 * zoom);

                Canvas drawn(width, rows + 10);
                drawn.setMatrix(Matrix::scaling(zoom, zoom));
                const std::size_t before = textCacheStats().bytesLaidOut;
                drawn.fillText(box, whole, font, kInk, options);
                EXPECT_LE(textCacheStats().bytesLaidOut - before, std::size_t{32} << 10) << "a megabyte laid out";

                // The same start laid out whole in a box tall enough for all of it, from the
                // top: inside the short box the two must not differ by a pixel.
                Canvas start(width, rows + 10);
                start.setMatrix(Matrix::scaling(zoom, zoom));
                TextOptions top = options;
                top.vertical = TextAlign::Leading;
                start.fillText({5, 5, 270, 3995}, startOf(whole, 3000), font, kInk, top);
                EXPECT_TRUE(sameRows(drawn, start, rows));
                EXPECT_GT(inkIn(drawn, rows), 200) << "the box shows text";
                EXPECT_EQ(inkIn(drawn, static_cast<int>(5 * zoom)), 0) << "nothing above the box";
                EXPECT_EQ(inkIn(drawn, rows + 10) - inkIn(drawn, rows), 0) << "nothing below it, at any zoom";
            }
}

TEST(LongWrappedText, ATextThatFitsIsLaidOutWholeAndPlacedAsItsOptionsSay) {
    // Three short lines in a box of four: not cut, so centring still centres them.
    const RectF box{0, 0, 265, 100};
    const Font font{"Inter", 16};
    TextOptions centred;
    centred.wordWrap = true;
    centred.vertical = TextAlign::Center;
    TextOptions top = centred;
    top.vertical = TextAlign::Leading;
    const std::string text = "one\ntwo\nthree";
    Canvas a(265, 100), b(265, 100);
    a.fillText(box, text, font, kInk, centred);
    b.fillText(box, text, font, kInk, top);
    EXPECT_EQ(inkIn(a, 20), 0) << "centred lines leave the top free";
    EXPECT_GT(inkIn(b, 20), 0);
    const std::size_t before = textCacheStats().bytesLaidOut;
    Canvas again(265, 100);
    again.fillText(box, text, font, kInk, centred);
    EXPECT_EQ(textCacheStats().bytesLaidOut, before) << "the kept layout is drawn again";
}
