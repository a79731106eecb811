// Shapes drawn into a canvas: outlines stay inside the bounds, and the choices of sides,
// line edges and proportions show where they should.

#include <gtest/gtest.h>

#include "plat/graphics/Canvas.h"
#include "plat/styles/TCircle.h"
#include "plat/styles/TLine.h"
#include "plat/styles/TPath.h"
#include "plat/styles/TRectangle.h"

namespace {

using namespace plat;

constexpr std::uint32_t kRed = 0xFFFF0000, kWhite = 0xFFFFFFFF, kNothing = 0;

class ShapePaint : public testing::Test {
protected:
    gfx::Canvas canvas{60, 40};
    void paint(TControl& shape) { shape.PaintTo(canvas, {0, 0, 60, 40}); }
};

TEST_F(ShapePaint, ARectangleKeepsItsOutlineInsideItsBounds) {
    TRectangle r(nullptr);
    r.SetSize(20, 20);
    r.Stroke()->SetColor(kRed);
    r.Stroke()->SetThickness(4);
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
    path.Data()->SetData("M 0 0 H 10 V 10 H 0 Z");
    ASSERT_TRUE(path.Data()->Error().empty()) << path.Data()->Error();
    path.SetWrapMode(TPathWrapMode::pwFit);
    const gfx::RectF target = path.OutlineTarget();
    EXPECT_EQ(target, (gfx::RectF{20, 0, 40, 20}));
    paint(path);
    EXPECT_EQ(canvas.pixel(30, 10), kRed);
    EXPECT_EQ(canvas.pixel(10, 10), kNothing);
    path.SetWrapMode(TPathWrapMode::pwStretch);
    EXPECT_EQ(path.OutlineTarget(), (gfx::RectF{0, 0, 60, 20}));
}

TEST(PathCommands, ReadAbsoluteAndRelativeCommands) {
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
    EXPECT_EQ(implicit->elements().size(), 3u);
    EXPECT_EQ(implicit->elements()[2].verb, gfx::Path::Verb::Line);
}

TEST(PathCommands, RefuseWhatIsNotAPathAndSayWhere) {
    struct Case {
        const char* text;
        const char* reason;
    };
    for (const Case& c : {Case{"L 10", "missing"}, Case{"M 0 0 X 1 1", "unknown command X"},
                          Case{"10 10", "command letter"}, Case{"M 0 0 L 1e999 0", "not a usable number"}}) {
        std::string why;
        EXPECT_FALSE(TPathData::parseCommands(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << ": " << why;
        EXPECT_NE(why.find("offset"), std::string::npos) << c.text << ": " << why;
    }
    TPathData data;
    data.SetData("M 0 0 L");
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_FALSE(data.Error().empty());
}

}  // namespace
