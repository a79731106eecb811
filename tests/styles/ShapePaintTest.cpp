// Shapes drawn into a canvas: outlines stay inside the bounds, and the choices of sides,
// line edges and proportions show where they should.

#include <gtest/gtest.h>

#include <string>

#include "plat/graphics/Canvas.h"
#include "plat/styles/TCircle.h"
#include "plat/styles/TLine.h"
#include "plat/styles/TPath.h"
#include "plat/styles/TRectangle.h"
#include "plat/styles/TStyleBook.h"
#include "StyleTexts.h"

namespace {

using namespace plat;

constexpr std::uint32_t kRed = 0xFFFF0000, kWhite = 0xFFFFFFFF, kNothing = 0;

// Each channel within a sixteenth: a gradient's first and last rows lie half a row inside it.
bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int x = static_cast<int>((a >> shift) & 0xFF), y = static_cast<int>((b >> shift) & 0xFF);
        // The channels are widened to int so that a difference may go below zero; both directions
        // are tested instead of taking an absolute value. Example: 0xFF against 0xF9 differs by 6
        // and passes, 0xFF against 0xE0 differs by 31 and fails.
        if (x - y > 16 || y - x > 16) return false;
    }
    return true;
}

class ShapePaint : public testing::Test {
protected:
    gfx::Canvas canvas{60, 40};
    // The rectangle covers the whole canvas; the size given to the shape itself is what limits the
    // drawing, as the unpainted pixels checked beside each shape show.
    void paint(TControl& shape) { shape.PaintTo(canvas, {0, 0, 60, 40}); }
};

// A gradient fill as a style text gives it: without points of its own, black at the top
// running to white at the bottom; with points, those alone. Either way the points asked
// for after painting are the ones painted.
TEST_F(ShapePaint, AGradientFillPaintsTheTextsPointsOrBlackToWhite) {
    struct Case {
        const char* what;
        const char* fill;
        std::uint32_t top, bottom;
        // Expected number of gradient points. With 0 there are no end colours to compare, so top
        // and bottom are not looked at.
        int points;
    };
    // The first two cases leave the points unmentioned and get the two default ones. The last one
    // writes an empty list, which counts as a value and leaves no points at all.
    const Case cases[] = {
        {"no gradient values at all", "    Fill.Kind = bkGradient\n", 0xFF000000, 0xFFFFFFFF, 2},
        {"a gradient value but no points", "    Fill.Kind = bkGradient\n    Fill.Gradient.Style = gsLinear\n",
         0xFF000000, 0xFFFFFFFF, 2},
        {"points of its own",
         "    Fill.Kind = bkGradient\n    Fill.Gradient.Points = <\n      item\n        Color = xFFFF0000\n"
         "        Offset = 0.000000000000000000\n      end\n      item\n        Color = xFF0000FF\n"
         "        Offset = 1.000000000000000000\n      end>\n",
         0xFFFF0000, 0xFF0000FF, 2},
        {"points cleared and none given", "    Fill.Kind = bkGradient\n    Fill.Gradient.Points = <>\n", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The height of 40 matches the canvas, so rows 0 and 39 are the gradient's first and last.
        // The stroke is switched off because an outline would cover exactly those rows.
        const auto book = styletest::bookFrom(styletest::styleText(
            std::string("  object TRectangle\n    StyleName = 'face'\n    Width = 20.000000000000000000\n"
                        "    Height = 40.000000000000000000\n    Stroke.Kind = bkNone\n") +
            c.fill + "  end\n"));
        ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
        ASSERT_TRUE(book->Skipped().empty()) << book->Skipped().front().describe();
        auto& face = *static_cast<TRectangle*>(book->FindStyle("face"));
        // Each case gets a canvas of its own; on a shared one the pixels of the case before could
        // make a fill that paints nothing pass.
        gfx::Canvas fresh{60, 40};
        face.PaintTo(fresh, {0, 0, 60, 40});
        if (c.points > 0) {
            // Row 0 is sampled about half a row into the 40, so black to white gives roughly 255 /
            // 80, or 3, instead of 0. That is why the pixels are compared with near and the stored
            // points below exactly.
            EXPECT_TRUE(near(fresh.pixel(10, 0), c.top)) << std::hex << fresh.pixel(10, 0);
            EXPECT_TRUE(near(fresh.pixel(10, 39), c.bottom)) << std::hex << fresh.pixel(10, 39);
        }
        const TGradient& gradient = *face.Fill()->Gradient();
        ASSERT_EQ(gradient.PointCount(), c.points);
        // Points 0 and 1 are read next, so a gradient without points has to leave here.
        if (c.points == 0) continue;
        EXPECT_EQ(gradient.Point(0)->Color(), c.top);
        EXPECT_EQ(gradient.Point(0)->Offset(), 0.0f);
        EXPECT_EQ(gradient.Point(1)->Color(), c.bottom);
        EXPECT_EQ(gradient.Point(1)->Offset(), 1.0f);
    }
}

TEST_F(ShapePaint, ARectangleKeepsItsOutlineInsideItsBounds) {
    TRectangle r(nullptr);
    r.SetSize(20, 20);
    r.Stroke()->SetColor(kRed);
    r.Stroke()->SetThickness(4);
    // With a thickness of 4 the outline takes columns 0 to 3 on the left and 16 to 19 on the
    // right. Column 4 shows the fill, which is white without being set, and column 20 is the first
    // one outside.
    paint(r);
    EXPECT_EQ(canvas.pixel(0, 10), kRed);
    EXPECT_EQ(canvas.pixel(3, 10), kRed);
    EXPECT_EQ(canvas.pixel(4, 10), kWhite) << "the fill starts where the outline ends";
    EXPECT_EQ(canvas.pixel(19, 10), kRed);
    EXPECT_EQ(canvas.pixel(20, 10), kNothing);
}

TEST_F(ShapePaint, OnlyTheChosenSidesAreStroked) {
    TRectangle r(nullptr);
    r.SetSize(20, 20);
    // Without a fill, a painted pixel can only come from the stroke, so the empty left and bottom
    // edges prove that those sides were left out.
    r.Fill()->SetKind(TBrushKind::bkNone);
    r.Stroke()->SetColor(kRed);
    r.SetSides({TSide::sdTop});
    paint(r);
    EXPECT_EQ(canvas.pixel(10, 0), kRed);
    EXPECT_EQ(canvas.pixel(0, 10), kNothing);
    EXPECT_EQ(canvas.pixel(10, 19), kNothing);
}

TEST_F(ShapePaint, ACircleIsAsWideAsTheShorterSideAndCentred) {
    TCircle c(nullptr);
    // The shorter side gives a diameter of 20 around (30, 10), so the circle spans x from 20 to
    // 40. An ellipse stretched over the full width would also colour x = 10 and x = 50, which must
    // stay empty.
    c.SetSize(60, 20);
    c.Fill()->SetColor(kRed);
    c.Stroke()->SetKind(TBrushKind::bkNone);
    paint(c);
    EXPECT_EQ(canvas.pixel(30, 10), kRed);
    EXPECT_EQ(canvas.pixel(10, 10), kNothing);
    EXPECT_EQ(canvas.pixel(50, 10), kNothing);
}

TEST_F(ShapePaint, AnEdgeLineRunsAlongThatEdge) {
    TLine line(nullptr);
    line.SetSize(40, 20);
    line.Stroke()->SetColor(kRed);
    // The line has to lie in the last row inside the bounds, row 19, from column 0 to 39. The
    // empty pixel at (20, 10) rules out a diagonal, which would pass through the middle.
    line.SetLineType(TLineType::ltBottom);
    paint(line);
    EXPECT_EQ(canvas.pixel(0, 19), kRed);
    EXPECT_EQ(canvas.pixel(39, 19), kRed);
    EXPECT_EQ(canvas.pixel(20, 10), kNothing);
}

TEST_F(ShapePaint, AFittedPathKeepsItsProportions) {
    TPath path(nullptr);
    path.SetSize(60, 20);
    path.Stroke()->SetKind(TBrushKind::bkNone);
    path.Fill()->SetColor(kRed);
    // The outline is a 10 × 10 square, so in a control of 60 × 20 fitting and stretching give
    // clearly different results.
    path.Data()->SetData("M 0 0 H 10 V 10 H 0 Z");
    ASSERT_TRUE(path.Data()->Error().empty()) << path.Data()->Error();
    path.SetWrapMode(TPathWrapMode::pwFit);
    // Fitting uses the smaller of the scales 60 / 10 and 20 / 10, so the square becomes 20 × 20.
    // The 40 columns left over are split evenly, which puts it between x = 20 and x = 40.
    const gfx::RectF target = path.OutlineTarget();
    EXPECT_EQ(target, (gfx::RectF{20, 0, 40, 20}));
    paint(path);
    EXPECT_EQ(canvas.pixel(30, 10), kRed);
    EXPECT_EQ(canvas.pixel(10, 10), kNothing);
    path.SetWrapMode(TPathWrapMode::pwStretch);
    // Stretching scales each axis by itself, here 6 across and 2 down, and fills the control.
    EXPECT_EQ(path.OutlineTarget(), (gfx::RectF{0, 0, 60, 20}));
}

TEST(PathCommands, ReadAbsoluteAndRelativeCommands) {
    // Lower-case letters count from the current point: from (1,1), l 2 0 reaches (3,1), v 3
    // reaches (3,4) and h -2 reaches (1,4). The h and v commands come out as full points, with the
    // other coordinate carried over. Counting the move, the curve and the close gives six
    // elements.
    auto path = TPathData::parseCommands("M 1 1 l 2 0 v 3 h -2 C 0 4 0 2 1 1 z");
    ASSERT_TRUE(path);
    const auto& e = path->elements();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[1].p[0], (gfx::PointF{3, 1}));
    EXPECT_EQ(e[2].p[0], (gfx::PointF{3, 4}));
    EXPECT_EQ(e[3].p[0], (gfx::PointF{1, 4}));
    EXPECT_EQ(e[4].verb, gfx::Path::Verb::Curve);
    EXPECT_EQ(e[5].verb, gfx::Path::Verb::Close);
    // Pairs after a move are lines.
    auto implicit = TPathData::parseCommands("M 0 0 10 0 10 10");
    ASSERT_TRUE(implicit);
    // One move and two lines: the pairs (10,0) and (10,10) need no letter of their own.
    EXPECT_EQ(implicit->elements().size(), 3u);
    EXPECT_EQ(implicit->elements()[2].verb, gfx::Path::Verb::Line);
}

TEST(PathCommands, RefuseWhatIsNotAPathAndSayWhere) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // One text for each kind of refusal: a pair cut short, a letter that is no command, numbers
    // before any command, and a number too large for a double.
    for (const Case& c : {Case{"L 10", "missing"}, Case{"M 0 0 X 1 1", "unknown command X"},
                          Case{"10 10", "command letter"}, Case{"M 0 0 L 1e999 0", "not a usable number"}}) {
        std::string why;
        EXPECT_FALSE(TPathData::parseCommands(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << ": " << why;
        // The reason also has to tell the position in the text, beyond what is wrong there.
        EXPECT_NE(why.find("offset"), std::string::npos) << c.text << ": " << why;
    }
    TPathData data;
    // The move before the broken line is valid, yet nothing of it is kept: a text with a fault
    // leaves the data empty and the reason in Error().
    data.SetData("M 0 0 L");
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_FALSE(data.Error().empty());
}

}  // namespace
