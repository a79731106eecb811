// What the window shows, frame by frame, through the headless host: compared with
// committed reference pictures, plus checks a reference cannot hide.
//
// To regenerate the references on purpose (after a deliberate change of look):
//     SHOWCASE_UPDATE_REFERENCES=1 ./test -R Frame
// A failing comparison leaves <name>.actual.png and <name>.diff.png beside the reference.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FrameImage.h"
#include "FrameReference.h"
#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

class FrameTest : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    TForm1& f = driver.form();

    Image frame() const { return toImage(driver.host().frame(driver.window())); }

    // Bounds of a control on the frame (window pixels), rounded outwards.
    plat::gfx::IntRect onFrame(const plat::TControl& c) const { return c.AbsoluteRect().roundedOut(); }

    // Pixels of `a` and `b` that differ, and whether all of them lie inside `area`.
    static long differingOutside(const Image& a, const Image& b, const plat::gfx::IntRect& area, long& inside) {
        long outside = 0;
        inside = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                if (a.at(x, y) == b.at(x, y)) continue;
                const bool in = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                (in ? inside : outside)++;
            }
        return outside;
    }
};

TEST_F(FrameTest, StartUpWindowMatchesItsReference) { expectMatchesReference(frame(), "startup"); }

TEST_F(FrameTest, TheLabelsTextIsDrawnInsideTheLabel) {
    const Image withText = frame();
    f.Label1->SetText("");
    driver.pump();
    const Image without = frame();
    long inside = 0;
    EXPECT_EQ(differingOutside(withText, without, onFrame(*f.Label1), inside), 0);
    EXPECT_GT(inside, 100) << "the label's text left hardly a mark";
}

// Turned and zoomed with the panel, every caption and text still leaves its mark.
TEST(TurnedFrame, TextsShowOnTheTurnedAndZoomedPanel) {
    struct Case {
        const char* name;
        const char* control;
        std::function<void(TForm1&)> clear;
    };
    const Case cases[] = {
        {"the label", "Label1", [](TForm1& f) { f.Label1->SetText(""); }},
        {"a button", "Button1", [](TForm1& f) { f.Button1->SetText(""); }},
        {"a check box", "CheckBox2", [](TForm1& f) { f.CheckBox2->SetText(""); }},
        // Without its echo, so that only the edit box changes.
        {"the edit box", "Edit1", [](TForm1& f) {
             f.Edit1->OnChange = {};
             f.Edit1->SetText("");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowcaseDriver driver;
        TForm1& f = driver.form();
        driver.clickOn(*f.Button3);  // Rotate Right
        driver.clickOn(*f.Button4);  // Zoom In
        ASSERT_NE(f.Panel1->RotationAngle(), 0.0f);
        auto* control = dynamic_cast<plat::TControl*>(f.FindComponent(c.control));
        ASSERT_NE(control, nullptr);
        const Image withText = toImage(driver.host().frame(driver.window()));  // the stored text
        c.clear(f);
        driver.pump();
        const Image without = toImage(driver.host().frame(driver.window()));
        long differing = 0, inside = 0;
        // Its turned rectangle's bounds, and the pixel of antialiasing around them.
        plat::gfx::IntRect area = control->AbsoluteRect().roundedOut();
        area = {area.left - 1, area.top - 1, area.right + 1, area.bottom + 1};
        for (int y = 0; y < withText.height; ++y)
            for (int x = 0; x < withText.width; ++x) {
                if (withText.at(x, y) == without.at(x, y)) continue;
                const bool in = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                (in ? inside : differing)++;
            }
        EXPECT_EQ(differing, 0) << "pixels changed outside " << c.control;
        EXPECT_GT(inside, 60) << "the text left hardly a mark";
    }
}

TEST_F(FrameTest, CheckedControlsLookChecked) {
    struct Case {
        const char* name;
        std::function<void(bool)> set;
        plat::TControl* control;
    };
    for (const Case& c : {Case{"CheckBox1", [&](bool v) { f.CheckBox1->SetIsChecked(v); }, f.CheckBox1},
                          Case{"RadioButton10", [&](bool v) { f.RadioButton10->SetIsChecked(v); }, f.RadioButton10}}) {
        SCOPED_TRACE(c.name);
        const Image checked = frame();
        c.set(false);
        driver.pump();
        const Image unchecked = frame();
        // The mark goes, and nothing else changes but the label that reports it.
        long inControl = 0, inLabel = 0;
        const long outsideControl = differingOutside(checked, unchecked, onFrame(*c.control), inControl);
        differingOutside(checked, unchecked, onFrame(*f.Label1), inLabel);
        EXPECT_EQ(outsideControl, inLabel);
        EXPECT_GT(inControl, 10);
        c.set(true);
        driver.pump();
        const Image again = frame();
        long restored = 0;
        differingOutside(again, checked, onFrame(*c.control), restored);
        EXPECT_EQ(restored, 0) << "checking again does not restore the look";
    }
}

TEST_F(FrameTest, AfterWideningTheStatusBarSpansTheFrameAndThePanelStays) {
    const Image before = frame();
    const auto panelBefore = onFrame(*f.Panel1);
    driver.host().resize(driver.window(), 800, 480);
    driver.pump();
    const Image after = frame();
    ASSERT_EQ(after.width, 800);
    EXPECT_EQ(onFrame(*f.Panel1), panelBefore);
    // The status bar's bottom row looks the same at the old right edge and the new one.
    const int y = after.height - 3;
    EXPECT_EQ(after.at(700, y), after.at(320, y));
    EXPECT_EQ(after.at(320, y), before.at(320, y));
    // The panel's pixels did not move.
    for (int yy = panelBefore.top + 4; yy < panelBefore.bottom - 4; yy += 7)
        for (int xx = panelBefore.left + 4; xx < panelBefore.right - 4; xx += 7)
            ASSERT_EQ(after.at(xx, yy), before.at(xx, yy)) << "at " << xx << "," << yy;
}

}  // namespace
}  // namespace showcase::testing
