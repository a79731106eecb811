// How the window keeps focus, capture and hover straight when the user does unusual
// things, and when components go away while it runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

namespace host = plat::host;

// Each test builds its own driver and so starts with an untouched form, which is why the tests can
// compare Label1 with its starting text "This is a label" to prove that nothing was clicked.
class WindowRulesTest : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    // Bound to the form the driver holds, so it must stay declared after driver: members are
    // initialised in declaration order.
    TForm1& f = driver.form();

    // Sends one raw mouse event to the centre of a control. The centre comes in client coordinates
    // and the event needs window ones, hence the conversion. The held set is the state after the
    // event: a press includes its own button, a release leaves it out.
    void at(const plat::TControl& c, host::EventType type, host::MouseButton button, host::Modifiers held) {
        const auto p = driver.centreOf(c);
        host::Event e;
        e.type = type;
        e.window = driver.window();
        const plat::gfx::PointF at = f.ClientToWindow(p);
        e.x = at.x;
        e.y = at.y;
        e.button = button;
        e.modifiers = held;
        driver.host().inject(e);
        driver.pump();
    }
};

TEST_F(WindowRulesTest, ASecondButtonDoesNotTakeThePressAway) {
    at(*f.Button1, host::EventType::MouseDown, host::MouseButton::Left, host::kLeftButton);
    // The left button is still down on Button1 here, so the middle press and release over
    // CheckBox2 must neither click it nor move the press there. The final left release lands on
    // CheckBox2 and therefore clicks neither control.
    at(*f.CheckBox2, host::EventType::MouseDown, host::MouseButton::Middle, host::kLeftButton | host::kMiddleButton);
    at(*f.CheckBox2, host::EventType::MouseUp, host::MouseButton::Middle, host::kLeftButton);
    at(*f.CheckBox2, host::EventType::MouseUp, host::MouseButton::Left, 0);
    EXPECT_FALSE(f.CheckBox2->IsChecked());
    EXPECT_EQ(f.Label1->Text(), "This is a label");
    // A later press elsewhere released over the button is no click of it.
    const auto panel = driver.centreOf(*f.Panel1);
    driver.press(panel.x + 60, panel.y + 100);
    const auto button = driver.centreOf(*f.Button1);
    driver.move(button.x, button.y);
    driver.release(button.x, button.y);
    EXPECT_EQ(f.Label1->Text(), "This is a label");
}

TEST_F(WindowRulesTest, AFingerOrAPenWorksControlsAsTheMouseDoes) {
    // The host's touch and pen calls take window coordinates, unlike the driver's own press and
    // move, which take client ones.
    const auto box = f.ClientToWindow(driver.centreOf(*f.CheckBox2));
    const float y = box.y;
    driver.host().touchDown(driver.window(), 7, box.x, y);
    driver.host().touchDown(driver.window(), 8, 5, 5);  // a second finger changes nothing
    driver.host().touchUp(driver.window(), 8, 5, 5);
    driver.host().touchUp(driver.window(), 7, box.x, y);
    driver.pump();
    EXPECT_TRUE(f.CheckBox2->IsChecked());
    EXPECT_EQ(f.Label1->Text(), "CheckBox2 is checked");
    const auto button = f.ClientToWindow(driver.centreOf(*f.Button1));
    driver.host().penDown(driver.window(), 1, button.x, button.y);
    driver.host().penUp(driver.window(), 1, button.x, button.y);
    driver.pump();
    EXPECT_EQ(f.Label1->Text(), "Hello World!");
}

TEST_F(WindowRulesTest, AReleaseOnTheMenuBarAfterAPressElsewhereChoosesNothing) {
    const auto bounds = f.MenuItemBounds(*f.MenuItem2);
    ASSERT_TRUE(bounds);
    const auto panel = driver.centreOf(*f.Panel1);
    driver.press(panel.x + 60, panel.y + 100);
    // The move reports the left button as still held, so the menu bar sees a drag that began on
    // the panel and not a fresh hover.
    driver.host().mouseMove(driver.window(), bounds->center().x, bounds->center().y, host::kLeftButton);
    driver.host().mouseUp(driver.window(), bounds->center().x, bounds->center().y);
    driver.pump();
    EXPECT_EQ(f.Label1->Text(), "This is a label");
}

TEST_F(WindowRulesTest, AnEditBoxThatIsHiddenAfterAnEditReportsItsText) {
    driver.clickOn(*f.Edit1);
    driver.type("!");
    EXPECT_EQ(f.Label1->Text(), "Edit1!");
    // Typing has already put the edit's text in the label. Overwriting it means that "Edit1!" can
    // only come back through the report made when the box is hidden.
    f.Label1->SetText("elsewhere");
    f.Edit1->SetVisible(false);
    driver.pump();
    EXPECT_FALSE(f.Edit1->IsFocused());
    EXPECT_EQ(f.Focused(), nullptr);
    EXPECT_EQ(f.Label1->Text(), "Edit1!");
}

TEST_F(WindowRulesTest, ComponentsCanGoAwayWhileTheWindowRuns) {
    driver.clickOn(*f.RadioButton4);
    // The click must have put this book in use, or deleting it would not show that the form lets
    // go of a book it is drawing with.
    ASSERT_EQ(f.StyleBook(), f.StyleBook1);
    delete f.StyleBook1;
    f.StyleBook1 = nullptr;
    EXPECT_EQ(f.StyleBook(), nullptr);
    delete f.MainMenu1;
    f.MainMenu1 = nullptr;
    // Deleting the menu does not reset the form's fields, so the test clears the item pointers
    // along with it and none is left dangling.
    f.MenuItem1 = f.MenuItem2 = f.MenuItem3 = f.MenuItem4 = f.MenuItem5 = nullptr;
    f.MenuItem6 = f.MenuItem7 = f.MenuItem8 = f.MenuItem9 = nullptr;
    // Without a menu the bar takes no height, so the client area starts at 0 and has the full 480.
    EXPECT_EQ(f.MenuBarHeight(), 0);
    EXPECT_EQ(f.Position()->Y(), 0);
    EXPECT_EQ(f.ClientHeight(), 480);
    delete f.ListBox1;
    f.ListBox1 = nullptr;
    f.ListBoxItem4 = f.ListBoxItem5 = f.ListBoxItem6 = nullptr;
    driver.clickOn(*f.Button1);
    EXPECT_EQ(f.Label1->Text(), "Hello World!");
}

// A pen or a finger holds a control pressed while another finger pans over the list box,
// which shows the "Hello" box at once; the holding one lifts while the box is open.
struct Hold {
    // Becomes the last part of the test's name through the generator below, so it must be unique
    // and hold only letters, digits or underscores.
    const char* name;
    bool pen;  // else a finger holds
};

class ALiftWhileABoxIsOpen : public WindowRulesTest, public ::testing::WithParamInterface<Hold> {};

TEST_P(ALiftWhileABoxIsOpen, EndsThePressWithoutAClickAndTheNextTouchWorks) {
    host::HeadlessHost& h = driver.host();
    const host::WindowId w = driver.window();
    const bool pen = GetParam().pen;
    const auto held = f.ClientToWindow(driver.centreOf(*f.CheckBox1));
    // Remembered before the hold, since a click would flip it.
    const bool checked = f.CheckBox1->IsChecked();
    if (pen) h.penDown(w, 2, held.x, held.y);
    else h.touchDown(w, 7, held.x, held.y);
    driver.pump();
    ASSERT_TRUE(f.CheckBox1->IsPressed());

    std::vector<std::string> boxes;
    // Runs while the host is idle, which includes the time a box is open inside pump. The first
    // pass that finds a box records its text and lifts the holding contact; a later pass presses
    // Enter to close it. True means the hook did something, false that there was nothing to do.
    h.setIdleHook([&] {
        for (host::WindowId box : h.windows()) {
            // Passes over the main window and any dialog that is not on screen.
            if (h.options(box).kind != host::WindowKind::Dialog || !h.isShown(box)) continue;
            if (boxes.empty()) {
                boxes.push_back(h.options(box).accessibleText);
                // Same contact number as the press, 2 for the pen and 7 for the finger, so the
                // lift belongs to the hold and not to panning finger 8.
                if (pen) h.penUp(w, 2, held.x, held.y);
                else h.touchUp(w, 7, held.x, held.y);
            } else {
                h.keyDown(box, host::Key::Enter);
            }
            return true;
        }
        return false;
    });
    const auto list = f.ClientToWindow(driver.centreOf(*f.ListBox1));
    // Finger 8 lands at offset 0, then moves to 4 and 12 until the box has opened, and lifts on
    // the steps after that. If the box opens at 12, the second 12 is the lift; if it never opens,
    // the last step is one more move and the check on boxes fails.
    for (const float dy : {0.f, 4.f, 12.f, 12.f}) {
        const float y = list.y + dy;
        if (dy == 0) h.touchDown(w, 8, list.x, y);
        else if (boxes.empty()) h.touchMove(w, 8, list.x, y);
        else h.touchUp(w, 8, list.x, y);
        h.advance(0.2);
        driver.pump();
    }
    ASSERT_EQ(boxes, std::vector<std::string>{"Hello"}) << "the pan opened no box while the control was held";
    EXPECT_FALSE(f.CheckBox1->IsPressed()) << "the press ended with the lift";
    EXPECT_EQ(f.CheckBox1->IsChecked(), checked) << "a lift while the box was open is no click";

    // A finger and a pen each work the controls again.
    const auto box = f.ClientToWindow(driver.centreOf(*f.CheckBox2));
    // New contact numbers, so these taps do not continue any earlier contact.
    h.touchDown(w, 9, box.x, box.y);
    h.touchUp(w, 9, box.x, box.y);
    driver.pump();
    EXPECT_EQ(f.Label1->Text(), "CheckBox2 is checked");
    const auto button = f.ClientToWindow(driver.centreOf(*f.Button1));
    h.penDown(w, 3, button.x, button.y);
    h.penUp(w, 3, button.x, button.y);
    driver.pump();
    EXPECT_EQ(f.Label1->Text(), "Hello World!");
}

INSTANTIATE_TEST_SUITE_P(Hands, ALiftWhileABoxIsOpen,
                         ::testing::Values(Hold{"FingerHolds", false}, Hold{"PenHolds", true}),
                         [](const ::testing::TestParamInfo<Hold>& info) { return info.param.name; });

}  // namespace
}  // namespace showcase::testing

namespace showcase::testing {
namespace {

// The window losing the focus ends a press: nothing is clicked on release, and the
// control no longer shows pressed.
TEST(LostCapture, APressCutShortByTheWindowLosingFocusClicksNothing) {
    for (const char* name : {"Button1", "CheckBox2", "RadioButton2"}) {
        SCOPED_TRACE(name);
        ShowcaseDriver driver;
        // Null when the name is unknown or the component is no control, which the next check
        // catches.
        auto* control = dynamic_cast<plat::TControl*>(driver.form().FindComponent(name));
        ASSERT_NE(control, nullptr);
        const auto p = driver.centreOf(*control);
        driver.press(p.x, p.y);
        ASSERT_TRUE(control->IsPressed());
        plat::host::Event lost;
        lost.type = plat::host::EventType::FocusLost;
        lost.window = driver.window();
        driver.host().inject(lost);
        driver.pump();
        EXPECT_FALSE(control->IsPressed());
        // Checked before the release, so it is the loss of focus and not the button going up that
        // frees the capture.
        EXPECT_EQ(driver.form().Captured(), nullptr);
        driver.release(p.x, p.y);
        EXPECT_EQ(driver.form().Label1->Text(), "This is a label");
    }
}

// A finger or pen held down when the window loses the focus never lifts for it: the next
// contact leads, and whatever the held one was doing ends.
TEST(LostCapture, AContactCutShortByTheWindowLosingFocusLeavesTheNextTouchWorking) {
    struct Held {
        const char* what;
        const char* control;
        bool pen;
        // Reached in three equal moves: -30 gives -10, -20 and -30. Zero means no move at all.
        float dy;  // how far it moved before the focus went
    };
    const Held cases[] = {
        {"a finger pressing a check box", "CheckBox2", false, 0},
        {"a pen pressing a button", "Button1", true, 0},
        {"a finger resting on the list", "ListBox1", false, 0},
        {"a finger panning the list", "ListBox1", false, -30},
    };
    for (const Held& c : cases) {
        SCOPED_TRACE(c.what);
        ShowcaseDriver driver;
        auto& h = driver.host();
        const auto w = driver.window();
        auto* control = dynamic_cast<plat::TControl*>(driver.form().FindComponent(c.control));
        ASSERT_NE(control, nullptr);
        const auto p = driver.form().ClientToWindow(driver.centreOf(*control));
        const float y = p.y;
        if (c.pen) h.penDown(w, 3, p.x, y);
        else h.touchDown(w, 7, p.x, y);
        // The moves go to finger 7 only, so a case with a distance must not be a pen.
        for (int step = 1; step <= 3 && c.dy != 0; ++step) {
            h.advance(0.05);
            h.touchMove(w, 7, p.x, y + c.dy * static_cast<float>(step) / 3);
        }
        driver.pump();
        // Counted after the pan and before the focus goes, so the later checks notice only boxes
        // raised afterwards.
        const std::size_t boxes = driver.messages().size();  // a pan over the list says "Hello"
        // Just the panning case may have opened a box; a resting or pressing contact opens none.
        EXPECT_EQ(boxes > 0, c.dy != 0);
        plat::host::Event lost;
        lost.type = plat::host::EventType::FocusLost;
        lost.window = w;
        h.inject(lost);
        driver.pump();
        EXPECT_FALSE(control->IsPressed());
        // Another finger taps the first check box.
        auto& box = *driver.form().CheckBox1;
        const bool checked = box.IsChecked();
        const auto b = driver.form().ClientToWindow(driver.centreOf(box));
        h.advance(0.5);
        h.touchDown(w, 9, b.x, b.y);
        h.touchUp(w, 9, b.x, b.y);
        driver.pump();
        EXPECT_NE(box.IsChecked(), checked) << "the next touch works the controls";
        EXPECT_EQ(driver.messages().size(), boxes) << "the cut-short contact raises nothing more";
        // Its lift, should it arrive after all, clicks nothing.
        const std::string said = driver.form().Label1->Text();
        // The late lift keeps the contact's number and comes where it last was, y - 30 for the
        // pan.
        if (c.pen) h.penUp(w, 3, p.x, y);
        else h.touchUp(w, 7, p.x, y + c.dy);
        driver.pump();
        EXPECT_EQ(driver.form().Label1->Text(), said);
        EXPECT_EQ(driver.messages().size(), boxes);
    }
}

}  // namespace
}  // namespace showcase::testing
