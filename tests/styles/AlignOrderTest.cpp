// Aligned children as drawn: the outermost edges (alMost*) take the sides of their parent
// before the plain edges, whatever order they are stored in; what fills takes the rest.

#include <gtest/gtest.h>

#include "TestWindow.h"
#include "plat/styles/TRectangle.h"

namespace {

using namespace plat;

constexpr std::uint32_t kFirst = 0xFFC03020, kSecond = 0xFF2060C0, kRest = 0xFF30A040;

class AlignOrder : public styletest::TestWindow {
protected:
    TRectangle* strip(TControl* parent, TAlignLayout align, std::uint32_t colour) {
        auto* r = add<TRectangle>(0, 0, 20, 20, parent);
        r->Fill()->SetColor(colour);
        r->Stroke()->SetKind(TBrushKind::bkNone);
        r->SetAlign(align);
        return r;
    }
};

TEST_F(AlignOrder, TheOutermostEdgeIsTakenFirstWhereverItIsStored) {
    struct Case {
        const char* what;
        TAlignLayout first, second;    // in stored order; each strip is 20 px across
        int outer[2], inner[2];        // window points (x, y): the side's edge, and just inside the first strip
        std::uint32_t atOuter, atInner;
    };
    // The panel spans (40, 40) to (240, 140).
    const Case cases[] = {
        {"alTop, then alMostTop", TAlignLayout::alTop, TAlignLayout::alMostTop, {140, 45}, {140, 65}, kSecond, kFirst},
        {"alMostTop, then alTop", TAlignLayout::alMostTop, TAlignLayout::alTop, {140, 45}, {140, 65}, kFirst, kSecond},
        {"alBottom, then alMostBottom", TAlignLayout::alBottom, TAlignLayout::alMostBottom, {140, 135}, {140, 115},
         kSecond, kFirst},
        {"alLeft, then alMostLeft", TAlignLayout::alLeft, TAlignLayout::alMostLeft, {45, 90}, {65, 90}, kSecond, kFirst},
        {"alRight, then alMostRight", TAlignLayout::alRight, TAlignLayout::alMostRight, {235, 90}, {215, 90}, kSecond,
         kFirst},
        {"two plain edges keep their stored order", TAlignLayout::alTop, TAlignLayout::alTop, {140, 45}, {140, 65},
         kFirst, kSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* panel = add<TRectangle>(40, 40, 200, 100);
        panel->Stroke()->SetKind(TBrushKind::bkNone);
        strip(panel, c.first, kFirst);
        strip(panel, c.second, kSecond);
        strip(panel, TAlignLayout::alClient, kRest);
        show();
        EXPECT_EQ(pixel(c.outer[0], c.outer[1]), c.atOuter) << std::hex << pixel(c.outer[0], c.outer[1]);
        EXPECT_EQ(pixel(c.inner[0], c.inner[1]), c.atInner) << std::hex << pixel(c.inner[0], c.inner[1]);
        EXPECT_EQ(pixel(140, 90), kRest) << "what fills takes the middle that is left";
        delete panel;
    }
}

}  // namespace
