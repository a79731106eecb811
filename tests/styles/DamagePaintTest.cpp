// The window's damage as painted: every damaged rectangle drawn anew in one walk of the
// controls, each control drawn once however many rectangles it touches, nothing else.

#include <gtest/gtest.h>

#include "TestWindow.h"
#include "plat/graphics/Brush.h"

namespace {

using namespace plat;

// Fills itself with `colour`, counting how often it is asked to.
class Filled : public TControl {
public:
    using TControl::TControl;
    std::uint32_t colour = 0xFF2060C0;
    int paints = 0;

protected:
    void Paint(gfx::Canvas& canvas) override {
        ++paints;
        canvas.fillRect(LocalRect(), gfx::Brush::solid(colour));
    }
};

class DamagePaint : public styletest::TestWindow {};

TEST_F(DamagePaint, RectanglesFarApartAreDrawnInOneWalkAndNothingBetweenThem) {
    auto* under = add<Filled>(10, 10, 400, 300);
    auto* away = add<Filled>(420, 10, 20, 20);  // touched by no rectangle
    show();
    under->colour = 0xFFC03020;
    under->paints = away->paints = 0;
    form->InvalidateRect({20, 20, 30, 30});
    form->InvalidateRect({380, 270, 390, 280});
    pump();
    EXPECT_EQ(under->paints, 1) << "one walk for both rectangles";
    EXPECT_EQ(away->paints, 0) << "a control no rectangle touches is passed over";
    EXPECT_EQ(pixel(25, 25), 0xFFC03020u);
    EXPECT_EQ(pixel(385, 275), 0xFFC03020u);
    EXPECT_EQ(pixel(200, 150), 0xFF2060C0u) << "between the rectangles the old picture stays";
    EXPECT_EQ(pixel(25, 275), 0xFF2060C0u) << "the clip is the rectangles, not their bounding box";
}

}  // namespace
