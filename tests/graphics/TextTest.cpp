/*
 * Checks text drawing, measuring, trimming, layout caching and caret positions, mostly by
 * comparing results with each other instead of with stored images. Text is drawn in white on a
 * transparent canvas, and the box around pixels with any alpha tells where it landed. Where two
 * routes should show the same text, their canvases are compared pixel by pixel. The layout
 * counters and the text pixel scale are shared by the whole process, so tests compare counters
 * before and after, and the one that changes the scale puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "PixelProbe.h"
#include "plat/graphics/Canvas.h"
#include "plat/graphics/Text.h"

using namespace plat::gfx;
using namespace plat::gfx::testing;

namespace {

constexpr AlphaColor kWhite = 0xFFFFFFFFu;

// Starts inside out, with left and top huge and right and bottom at -1, so the first inked pixel
// replaces all four. Right and bottom are exclusive, which is why any() can take a negative right
// as no ink.
struct InkBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool any() const { return right >= 0; }
};

InkBox inkBox(const Canvas& c) {
    InkBox b;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if ((c.pixel(x, y) >> 24) != 0) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x + 1);
                b.bottom = std::max(b.bottom, y + 1);
            }
    return b;
}

// The canvas must be transparent beforehand, because inkBox counts any pixel with alpha as text.
void draw(Canvas& c, const RectF& box, std::string_view text, const TextOptions& options = {}, Font font = {}) {
    c.fillText(box, text, font, kWhite, options);
}

}  // namespace

TEST(DisplayText, AmpersandIsAnAcceleratorMark) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // A doubled mark is read before a single one: in "&&&x" the first two give one ampersand and
    // the third only marks the x, leaving "&x". A mark at the very end has nothing to mark and
    // disappears.
    for (const Case& c : {Case{"&File", "File"}, Case{"Save &As", "Save As"}, Case{"Fish && Chips", "Fish & Chips"},
                          Case{"&&&x", "&x"}, Case{"trailing&", "trailing"}, Case{"&&", "&"}, Case{"", ""},
                          Case{"no marks", "no marks"}, Case{"&&&&", "&&"}, Case{"\xC3\xA9&t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}})
        EXPECT_EQ(displayText(c.text), c.shown) << c.text;
}

TEST(FillText, InkStaysInsideTheBoxAndFollowsTheAlignment) {
    // The box leaves a margin on all sides, so ink that escapes can be seen. Its centre is (100,
    // 30), which the alignment checks below use.
    const RectF box{20, 10, 180, 50};
    InkBox seen[3];
    const TextAlign aligns[3] = {TextAlign::Leading, TextAlign::Center, TextAlign::Trailing};
    for (int i = 0; i < 3; ++i) {
        Canvas c(200, 60);
        TextOptions o;
        o.horizontal = aligns[i];
        draw(c, box, "Hello", o, Font{"Inter", 16});
        seen[i] = inkBox(c);
        ASSERT_TRUE(seen[i].any());
        EXPECT_GE(seen[i].left, 20);
        EXPECT_LE(seen[i].right, 180);
        EXPECT_GE(seen[i].top, 10);
        EXPECT_LE(seen[i].bottom, 50);
        // centred vertically
        EXPECT_NEAR((seen[i].top + seen[i].bottom) / 2.0, 30, 3);
    }
    // The three pixels of slack at either edge allow for the blank space a font leaves beside its
    // glyphs.
    EXPECT_LE(seen[0].left, 23);
    EXPECT_NEAR((seen[1].left + seen[1].right) / 2.0, 100, 2);
    EXPECT_GE(seen[2].right, 177);
    // same glyphs, only moved
    EXPECT_EQ(seen[0].right - seen[0].left, seen[2].right - seen[2].left);
}

TEST(FillText, TextLargerThanTheBoxIsClippedToIt) {
    Canvas c(200, 60);
    // The box is 40 x 10 and the font size 20, so the text is too large both ways and all four
    // edges are tested.
    const RectF box{20, 20, 60, 30};
    draw(c, box, "A much longer text than the box", {}, Font{"Inter", 20});
    const InkBox ink = inkBox(c);
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 60);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.bottom, 30);
}

TEST(FillText, DoubleAmpersandShowsOneAndASingleOneShowsNone) {
    const RectF box{0, 0, 120, 30};
    TextOptions literal;
    // With accelerators off an ampersand is drawn as it is, which gives a reference for what the
    // marked text should look like.
    literal.accelerators = false;
    Canvas doubled(120, 30), oneShown(120, 30), single(120, 30), noneShown(120, 30);
    draw(doubled, box, "A&&B");
    draw(oneShown, box, "A&B", literal);
    draw(single, box, "A&B");
    draw(noneShown, box, "AB", literal);
    EXPECT_TRUE(samePixels(doubled, oneShown));
    EXPECT_TRUE(samePixels(single, noneShown));
    // Guards the two checks above, which would also hold if all four canvases were blank.
    EXPECT_FALSE(samePixels(doubled, single));
}

TEST(FillText, DrawsWithTheFamilyAskedFor) {
    const RectF box{0, 0, 120, 30};
    // Both families must be installed: if each fell back to the same font, the pictures and widths
    // would match and the test would fail.
    Canvas inter(120, 30), other(120, 30);
    draw(inter, box, "Family check", {}, Font{"Inter", 14});
    draw(other, box, "Family check", {}, Font{"DejaVu Sans", 14});
    EXPECT_FALSE(samePixels(inter, other));
    EXPECT_NE(measureText("Family check", Font{"Inter", 14}, {}, 0).width,
              measureText("Family check", Font{"DejaVu Sans", 14}, {}, 0).width);
}

TEST(MeasureText, WrappingKeepsTheWidthAndGrowsTheHeight) {
    const std::string text = "This is a label that wraps over several lines";
    TextOptions wrap;
    wrap.wordWrap = true;
    const SizeF oneLine = measureText(text, Font{}, {}, 100);
    const SizeF wrapped = measureText(text, Font{}, wrap, 100);
    EXPECT_GT(oneLine.width, 100);
    EXPECT_LE(wrapped.width, 100);
    // Wrapping at 100 must give at least three lines. The factor 0.95 leaves room for line spacing
    // that differs slightly from the height of a single line.
    EXPECT_GE(wrapped.height, 3 * oneLine.height * 0.95f);

    Canvas c(120, 200);
    // Starts the lines at the top of the box, so the bottom of the ink can be compared directly
    // with line heights.
    wrap.vertical = TextAlign::Leading;
    draw(c, {0, 0, 100, 200}, text, wrap);
    const InkBox ink = inkBox(c);
    EXPECT_LE(ink.right, 100);
    EXPECT_GT(ink.bottom, 2 * oneLine.height);
}

TEST(MeasureText, SizeGrowsWithTheFont) {
    const SizeF small = measureText("Label", Font{"Inter", 12}, {}, 0);
    const SizeF large = measureText("Label", Font{"Inter", 24}, {}, 0);
    EXPECT_GT(small.width, 10);
    // Doubling the size need not double the width exactly, because glyph positions are rounded to
    // whole pixels at each size.
    EXPECT_NEAR(large.width, 2 * small.width, 0.05f * small.width);
    EXPECT_NEAR(large.height, 2 * small.height, 0.1f * small.height);
    Font bold;
    bold.bold = true;
    EXPECT_GT(measureText("Label", bold, {}, 0).width, measureText("Label", Font{}, {}, 0).width);
    // A size of zero or one that is not a number measures as exactly nothing.
    EXPECT_EQ(measureText("Label", Font{"Inter", 0}, {}, 0), (SizeF{}));
    EXPECT_EQ(measureText("Label", Font{"Inter", std::nanf("")}, {}, 0), (SizeF{}));
}

// Each glyph starts on a whole pixel of the surface, where its image is drawn, so the gaps
// between letters are the font's own instead of fractions rounded one way or the other; and
// the text measures to where its last glyph ends, so a box or caret placed from it does not
// drift. At a display scale of 125 % a pixel is 0.8 of a unit: whole units would not do.
TEST(MeasureText, GlyphsStartOnWholePixelsAndTheWidthEndsWithTheLast) {
    // The scale is global, so the destructor sets it back to 1 however the test ends, and later
    // tests do not measure at 2.
    struct Restore {
        ~Restore() { setTextPixelScale(1); }
    } restore;
    for (double scale : {1.0, 1.25, 1.5, 2.0}) {
        setTextPixelScale(scale);
        for (float size : {10.5f, 12.0f, 13.0f, 16.0f})
            for (const std::string text : {"SpeedButton1", "MenuItem2", "RadioButton3", "The quick brown fox"}) {
                SCOPED_TRACE(text + " at " + std::to_string(size) + ", scale " + std::to_string(scale));
                const Font font{"Inter", size};
                // Within what Pango's units of 1/1024 leave of a pixel of 0.8 (about a hundredth
                // of a pixel for each hundred), far from the half that would move a glyph.
                for (std::size_t i = 0; i <= text.size(); ++i) {
                    // caretRect answers in units, and multiplying by the scale gives device
                    // pixels: at 1.25 a caret at 5.6 units is at pixel 7. The texts are plain
                    // ASCII, so each byte index is a character boundary, and the last index is the
                    // end of the text.
                    const double pixels = caretRect(text, font, i).left * scale;
                    EXPECT_NEAR(pixels, std::round(pixels), 0.05) << "before character " << i;
                }
                // Exact equality is intended, as the measured width and the last caret must be the
                // same position.
                EXPECT_EQ(measureText(text, font, {}, 0).width, caretRect(text, font, text.size()).left);
            }
    }
    EXPECT_EQ(textPixelScale(), 2.0);
    for (double bad : {0.0, -1.0, std::nan(""), static_cast<double>(INFINITY)}) EXPECT_THROW(setTextPixelScale(bad), std::invalid_argument);
    // The last scale of the loop is still in force, so a refused value must leave the old one
    // untouched.
    EXPECT_EQ(textPixelScale(), 2.0);
}

TEST(Trimming, CharacterTrimmingFitsTheWidth) {
    const std::string text = "Trimmed at a word boundary here";
    TextOptions trim;
    trim.trimming = TextTrimming::Character;
    EXPECT_LE(measureText(text, Font{}, trim, 120).width, 120);
    // Shows that the text really is wider than 120, without which the check above would prove
    // nothing.
    EXPECT_GT(measureText(text, Font{}, {}, 120).width, 120);
}

TEST(Trimming, WordTrimmingEndsAfterTheLastWholeWordThatFits) {
    TextOptions trim;
    trim.trimming = TextTrimming::Word;
    const RectF box{0, 0, 120, 20};
    Canvas trimmed(130, 20), expected(130, 20);
    draw(trimmed, box, "Trimmed at a word boundary here", trim);
    // The widest whole-word prefix with an ellipsis that fits 120 pixels.
    std::string best;
    // The candidates go from short to long, so the last one that fits is the longest. The limit of
    // 120 is the width of the box.
    for (const char* candidate : {"Trimmed\u2026", "Trimmed at\u2026", "Trimmed at a\u2026", "Trimmed at a word\u2026",
                                  "Trimmed at a word boundary\u2026"})
        if (measureText(candidate, Font{}, {}, 0).width <= 120) best = candidate;
    // With no fitting candidate the reference would be blank and the comparison meaningless.
    ASSERT_FALSE(best.empty());
    draw(expected, box, best);
    EXPECT_TRUE(samePixels(trimmed, expected)) << "expected to show \"" << best << "\"";
}

TEST(Trimming, AWordWiderThanTheBoxIsCutInside) {
    TextOptions trim;
    trim.trimming = TextTrimming::Word;
    const SizeF s = measureText("Incomprehensibilities", Font{}, trim, 60);
    // No whole word fits into 60, so cutting only at word ends would leave almost nothing. The
    // lower bound demands that some letters remain.
    EXPECT_GT(s.width, 10);
    EXPECT_LE(s.width, 60);
}

TEST(Trimming, WrappedTextIsTrimmedAtTheBoxHeight) {
    const std::string text = "one two three four five six seven eight nine ten eleven twelve";
    TextOptions o;
    o.wordWrap = true;
    o.trimming = TextTrimming::Character;
    const float line = measureText("one", Font{}, {}, 0).height;
    // Two and a half lines of height leave room for two whole lines, so the result must lie
    // between 1.5 and 2.5 lines.
    const SizeF s = measureText(text, Font{}, o, 80, 2.5f * line);
    EXPECT_LE(s.height, 2.5f * line);
    EXPECT_GT(s.height, 1.5f * line);
    // The same text without trimming runs past three lines, so it was the height limit that
    // shortened it.
    o.trimming = TextTrimming::None;
    EXPECT_GT(measureText(text, Font{}, o, 80, 2.5f * line).height, 3 * line);
}

TEST(TextLayouts, AreKeptBetweenPaintsAndNeverLaidOutAgainForATransform) {
    Canvas c(200, 60);
    const RectF box{10, 10, 190, 50};
    // The address makes the text unlikely to have been laid out by an earlier test, so the first
    // draw is the one that fills the cache.
    const std::string text = "Kept layout " + std::to_string(reinterpret_cast<std::uintptr_t>(&c));
    draw(c, box, text);
    // Read after the first draw, so that building the layout once is already counted and any later
    // increase is a second build.
    const TextCacheStats first = textCacheStats();
    // Moving, turning and zooming the text draws the one layout: none is built or laid out
    // again, so no font is made for each transform either.
    const Matrix transforms[] = {Matrix::identity(), Matrix::translation(3, 7),
                                 Matrix::rotation(0.17f) * Matrix::scaling(1.1f, 1.1f),
                                 Matrix::translation(-12, -25) * Matrix::scaling(6, 6), Matrix::scaling(0.5f, 2)};
    // Each transform must leave some text in view for the ink check. The sixfold zoom first moves
    // the box's middle from y = 30 to 5, and 5 x 6 puts it back at 30, the middle of the canvas.
    for (const Matrix& m : transforms) {
        SCOPED_TRACE(::testing::Message() << "matrix " << &m - transforms);
        // Wipes the ink of the previous transform, which would otherwise satisfy the check below.
        c.clear(0);
        c.setMatrix(m);
        draw(c, box, text);
        EXPECT_TRUE(inkBox(c).any()) << "the text shows";
    }
    TextCacheStats now = textCacheStats();
    EXPECT_EQ(now.layoutsBuilt, first.layoutsBuilt);
    EXPECT_EQ(now.bytesLaidOut, first.bytesLaidOut);

    // A different box width does not matter to an unwrapped label; wrapping makes it matter.
    c.setMatrix(Matrix::identity());
    draw(c, {10, 10, 100, 50}, text);
    EXPECT_EQ(textCacheStats().layoutsBuilt, first.layoutsBuilt);
    TextOptions wrap;
    wrap.wordWrap = true;
    draw(c, {10, 10, 100, 50}, text, wrap);
    // Wrapping depends on the width, so this text needs a layout of its own, and exactly one.
    EXPECT_EQ(textCacheStats().layoutsBuilt, first.layoutsBuilt + 1);
}

// A label measured as it comes and drawn centred (as a menu bar does) needs one layout; a
// text of several lines is aligned inside its layout, and keeps one per alignment.
TEST(TextLayouts, OneLineIsLaidOutOnceWhateverItsAlignment) {
    struct Case {
        const char* name;
        std::string text;
        // Layouts built by drawing all three alignments after the text has been measured once.
        std::size_t extraLayouts;
        // Whether a short line shifts against the longer one when the alignment changes.
        bool linesMove;
    };
    const std::string tag = std::to_string(reinterpret_cast<std::uintptr_t>(&tag));
    // The separator is U+2028 in UTF-8. Its literal is split before the A, which is a hex digit
    // and would otherwise be read as part of the escape.
    const Case cases[] = {{"one line", "Menu item " + tag, 0, false},
                          {"two lines", "Short\nA much longer line " + tag, 2, true},
                          {"a line separator", "Short\xE2\x80\xA8" "A much longer line " + tag, 2, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const RectF box{0, 0, 300, 60};
        // Builds the layout that leading alignment uses before the counter is read. With several
        // lines only centre and trailing then add one each, hence 2.
        measureText(k.text, {}, {}, 0);
        const std::size_t before = textCacheStats().layoutsBuilt;
        InkBox ink[3];
        int firstLineLeft[3] = {};
        const TextAlign aligns[3] = {TextAlign::Leading, TextAlign::Center, TextAlign::Trailing};
        for (int i = 0; i < 3; ++i) {
            TextOptions o;
            o.horizontal = aligns[i];
            Canvas c(300, 60);
            draw(c, box, k.text, o);
            ink[i] = inkBox(c);
            ASSERT_TRUE(ink[i].any());
            // Where the top half of the ink starts: the first line, when there are two.
            firstLineLeft[i] = c.width();
            // Scanning only the upper half leaves out the longer second line, whose left edge
            // would hide that of the first.
            for (int y = ink[i].top; y < (ink[i].top + ink[i].bottom) / 2; ++y)
                for (int x = 0; x < c.width(); ++x)
                    if ((c.pixel(x, y) >> 24) != 0) firstLineLeft[i] = std::min(firstLineLeft[i], x);
        }
        EXPECT_EQ(textCacheStats().layoutsBuilt, before + k.extraLayouts);
        // The whole text moves with the alignment; a short line also moves inside it.
        EXPECT_LT(ink[0].left, ink[1].left);
        EXPECT_LT(ink[1].left, ink[2].left);
        // With leading alignment both lines start at the same edge, so the first line already
        // touches the left of the ink.
        EXPECT_EQ(firstLineLeft[0], ink[0].left);
        for (int i = 1; i < 3; ++i) {
            if (k.linesMove) EXPECT_GT(firstLineLeft[i], ink[i].left + 10) << "alignment " << i;
            else EXPECT_EQ(firstLineLeft[i], ink[i].left) << "alignment " << i;
        }
    }
}

TEST(TextLayouts, TurnedTextStillInks) {
    Canvas c(200, 200);
    // Moves the box's centre (100, 100) to the origin, turns by 0.7 radians, about 40 degrees, and
    // moves it back, so the text turns in place and stays on the canvas.
    c.setMatrix(Matrix::translation(-100, -100) * Matrix::rotation(0.7f) * Matrix::translation(100, 100));
    draw(c, {50, 90, 150, 110}, "Turned", {TextAlign::Center});
    const InkBox ink = inkBox(c);
    ASSERT_TRUE(ink.any());
    // A 45-degree turn makes the text's ink box nearly square.
    EXPECT_GT(ink.bottom - ink.top, 25);
}

TEST(Caret, PositionsRunAcrossTheTextAndMapBack) {
    const std::string text = "Edit me";
    const Font font;
    const float width = measureText(text, font, {TextAlign::Leading, TextAlign::Leading, false, TextTrimming::None, false}, 0).width;
    EXPECT_FLOAT_EQ(caretRect(text, font, 0).left, 0);
    EXPECT_NEAR(caretRect(text, font, text.size()).left, width, 0.01f);
    EXPECT_GT(caretRect(text, font, 0).height(), 10);
    // Below the first caret at 0, so the strict comparison in the loop also holds for index 0.
    float previous = -1;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const float x = caretRect(text, font, i).left;
        EXPECT_GT(x, previous) << i;
        EXPECT_EQ(byteIndexAtX(text, font, x + 0.1f), i) << i;  // just right of a caret position
        previous = x;
    }
    // Positions outside the text go to the nearest end, one that is not a number goes to the
    // start, and a byte index past the end counts as the end.
    EXPECT_EQ(byteIndexAtX(text, font, -50), 0u);
    EXPECT_EQ(byteIndexAtX(text, font, width + 50), text.size());
    EXPECT_EQ(byteIndexAtX(text, font, std::nanf("")), 0u);
    EXPECT_EQ(caretRect(text, font, 1000).left, caretRect(text, font, text.size()).left);
}

TEST(Caret, MultiByteCharactersAreSteppedWhole) {
    // The bytes are a at 0, the accented letter at 1 and 2, and b at 3. The literal is split
    // because b is a hex digit and would extend the escape.
    const std::string text = "a\xC3\xA9" "b";  // a, e-acute (2 bytes), b
    const Font font;
    // An index inside the two-byte character counts as its start.
    EXPECT_EQ(caretRect(text, font, 2).left, caretRect(text, font, 1).left);
    const float afterE = caretRect(text, font, 3).left;
    EXPECT_EQ(byteIndexAtX(text, font, afterE + 0.1f), 3u);
    EXPECT_GT(afterE, caretRect(text, font, 1).left);
}

TEST(FillText, InvalidUtf8IsShownWithoutShiftingByteIndexes) {
    // Six bytes: two that are never valid in UTF-8, A, B, a zero byte and C. The zero is appended
    // as a counted string, since a plain literal would end there.
    const std::string broken = std::string("\xFF\xFE") + "AB" + std::string(1, '\0') + "C";
    Canvas c(120, 30);
    draw(c, {0, 0, 120, 30}, broken);
    EXPECT_TRUE(inkBox(c).any());
    const Font font;
    // Index 4 lies just after the B, so the two invalid bytes before it must each take the place
    // and width of one question mark.
    EXPECT_EQ(caretRect(broken, font, 4).left, caretRect("??AB?C", font, 4).left);
    // The end must map back to 6, the length of the original bytes, even if what is shown in their
    // place is encoded in more.
    EXPECT_EQ(byteIndexAtX(broken, font, 1000), broken.size());
}
