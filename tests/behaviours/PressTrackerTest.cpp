// A press and its release as every pressable control takes them: only the left button,
// a click only when released over the control, and the press shown as the control asks.

#include <gtest/gtest.h>

#include "plat/controls/PressTracker.h"
#include "plat/scene/TControl.h"

namespace {

using plat::PressTracker;
using plat::TControl;
using plat::TMouseButton;
using Shows = PressTracker::Shows;

// One display mode and what IsPressed must answer while the button is down, first with the pointer
// outside the control, then back over it.
struct Case {
    const char* name;
    Shows shows;
    bool pressedWhileHeldOutside, pressedWhileHeldOver;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PressShown : public testing::TestWithParam<Case> {};

TEST_P(PressShown, AsTheControlAsksAndAClickOnlyOverIt) {
    const Case& c = GetParam();
    TControl control(nullptr);
    control.SetBounds(0, 0, 50, 20);
    PressTracker press;
    ASSERT_TRUE(press.down(control, TMouseButton::mbLeft, c.shows));
    // The control is 50 wide, so x = 80 is outside. Going out and then back in shows that
    // WhileOver drops the pressed look and restores it, not just that it drops it.
    press.move(control, 80, 10);
    EXPECT_EQ(control.IsPressed(), c.pressedWhileHeldOutside);
    press.move(control, 10, 10);
    EXPECT_EQ(control.IsPressed(), c.pressedWhileHeldOver);
    EXPECT_TRUE(press.up(control, TMouseButton::mbLeft, 10, 10)) << "released over it: a click";
    EXPECT_FALSE(control.IsPressed());
    // Released away from it: no click.
    press.down(control, TMouseButton::mbLeft, c.shows);
    // No move comes before this release: up judges by its own coordinates, and it clears the
    // pressed look even when it reports no click, in WhileHeld mode too.
    EXPECT_FALSE(press.up(control, TMouseButton::mbLeft, 80, 10));
    EXPECT_FALSE(control.IsPressed());
}

INSTANTIATE_TEST_SUITE_P(Modes, PressShown,
                         testing::Values(Case{"while over", Shows::WhileOver, false, true},
                                         Case{"while held", Shows::WhileHeld, true, true},
                                         Case{"not at all", Shows::Nothing, false, false}));

TEST(PressTracker, OtherButtonsAndAbandonedPressesMakeNoClick) {
    TControl control(nullptr);
    control.SetBounds(0, 0, 50, 20);
    PressTracker press;
    EXPECT_FALSE(press.down(control, TMouseButton::mbRight));
    EXPECT_FALSE(control.IsPressed());
    EXPECT_FALSE(press.up(control, TMouseButton::mbRight, 10, 10));
    // The refused right press left nothing to track, so a left release over the control is not a
    // click either.
    EXPECT_FALSE(press.up(control, TMouseButton::mbLeft, 10, 10)) << "a release without a press";
    press.down(control, TMouseButton::mbLeft);
    press.cancel(control);
    EXPECT_FALSE(press.tracking());
    EXPECT_FALSE(control.IsPressed());
    EXPECT_FALSE(press.up(control, TMouseButton::mbLeft, 10, 10)) << "the capture went: no click follows";
}

}  // namespace
