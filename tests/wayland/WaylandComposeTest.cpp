// Dead keys on a Wayland compositor: with a layout that has them, a dead key and the letter
// after it type one composed character into the box, as on X11.

#include <gtest/gtest.h>

#include "ShowcaseDriver.h"
#include "WaylandSession.h"

namespace wayland_tests {

namespace {

using showcase::testing::ShowcaseDriver;

class WaylandDeadKeys : public WaylandSession {
protected:
    void SetUp() override { start(driver.host().frame(driver.window()), 1, {"us", "intl"}); }

    ShowcaseDriver driver;
    showcase::TForm1& f = driver.form();
};

// The layout's apostrophe key is an acute accent waiting for its letter.
TEST_F(WaylandDeadKeys, AnAcuteThenEComposeIntoEdit1AndAreEchoed) {
    driver.clickOn(*f.Edit1);
    const plat::host::HeadlessFrame focused = driver.host().frame(driver.window());
    driver.key(plat::host::Key::A, plat::host::kControl);
    driver.type("\xc3\xa9");
    driver.key(plat::host::Key::Enter);
    ASSERT_EQ(f.Label1->Text(), "\xc3\xa9");

    const plat::gfx::PointF c = f.ClientToWindow(driver.centreOf(*f.Edit1));
    click(c.x, c.y);
    // Left of the centre, where the pointer's picture does not reach.
    plat::gfx::RectF left = f.Edit1->AbsoluteRect();
    left.right = c.x - 12;
    ASSERT_EQ(differingAfterWait(focused, left), 0) << "the click did not put the caret in the box";
    weston->keyDown("Control_L");
    weston->screen().pressKey("a");
    weston->keyUp("Control_L");
    weston->screen().pressKey("dead_acute");
    weston->screen().pressKey("e");
    weston->screen().pressKey("Return");
    const long differing = differingAfterWait(driver.host().frame(driver.window()), f.Label1->AbsoluteRect());
    EXPECT_EQ(differing, 0) << differing << " pixels of the label differ from \"\xc3\xa9\"; the program said: "
                            << log.otherLines();
}

}  // namespace

}  // namespace wayland_tests
