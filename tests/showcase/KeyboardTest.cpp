// The window worked from the keyboard alone: Tab through every focusable control, each
// control's own keys, typed characters, and editing with the clipboard.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

namespace host = plat::host;
using host::Key;

// Works a fresh showcase window by key presses and typed characters, and reads the outcome mostly
// from Label1, which the form's handlers write, and from each control's own state. Tests reach a
// control with tabTo, so they rely on the Tab cycle that the first two tests check against a
// hand-written list. The key then goes to whichever control has the focus. KeyboardActivation
// stands apart from the fixture because it builds a new window for every case.
class KeyboardTest : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    TForm1& f = driver.form();

    // Presses Tab until the control has the focus, as a user would.
    void tabTo(const plat::TControl& control) {
        // The window has 21 focusable controls, so 40 presses go round almost twice before giving
        // up; no key is sent if the control already has the focus.
        for (int i = 0; i < 40 && f.Focused() != &control; ++i) driver.key(Key::Tab);
        ASSERT_EQ(f.Focused(), &control) << "Tab never reached " << control.Name();
    }
    // Panel1's controls come first, then the style group's, then the window's own buttons.
    // RadioButton10 follows 4 to 9 because it is stored last in its group, though it sits at the
    // top of it.
    std::vector<plat::TControl*> focusableInStoredOrder() const {
        return {f.ComboBox1,    f.Button1,      f.RadioButton1, f.RadioButton2, f.RadioButton3, f.CheckBox1,
                f.CheckBox2,    f.Edit1,        f.TrackBar1,    f.ListBox1,     f.RadioButton4, f.RadioButton5,
                f.RadioButton6, f.RadioButton7, f.RadioButton8, f.RadioButton9, f.RadioButton10, f.Button2,
                f.Button3,      f.Button4,      f.Button5};
    }
};

TEST_F(KeyboardTest, TabVisitsEveryFocusableControlOnceAndShiftTabGoesBack) {
    const std::vector<plat::TControl*> expected = focusableInStoredOrder();
    std::vector<plat::TControl*> forward;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        driver.key(Key::Tab);
        forward.push_back(f.Focused());
        // The pointer is tested first, as nothing may have the focus.
        EXPECT_TRUE(f.Focused() && f.Focused()->IsFocused());
    }
    EXPECT_EQ(forward, expected);
    driver.key(Key::Tab);
    EXPECT_EQ(f.Focused(), expected.front()) << "Tab wraps round";
    driver.key(Key::Tab, host::kShift);
    // Back from ComboBox1 over the wrap to Button5; the next Shift+Tab gives Button4.
    EXPECT_EQ(f.Focused(), expected.back());
    driver.key(Key::Tab, host::kShift);
    EXPECT_EQ(f.Focused(), expected[expected.size() - 2]);
    // Speed buttons are worked with the mouse only.
    EXPECT_FALSE(f.SpeedButton1->IsFocused());
}

TEST_F(KeyboardTest, ATabOrderWhereSetComesBeforeTheStoredOrder) {
    // Among the window's own children, the two numbered buttons go first, in their order.
    f.Button5->SetTabOrder(0);
    f.Button3->SetTabOrder(1);
    std::vector<plat::TControl*> expected{f.Button5, f.Button3};
    // Everything unnumbered follows in stored order, so even ComboBox1 in Panel1 now comes third.
    for (plat::TControl* c : focusableInStoredOrder())
        if (c != f.Button5 && c != f.Button3) expected.push_back(c);
    std::vector<plat::TControl*> cycle;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        driver.key(Key::Tab);
        cycle.push_back(f.Focused());
    }
    EXPECT_EQ(cycle, expected);
}

TEST(KeyboardActivation, EveryFocusableControlAnswersItsKeys) {
    struct Case {
        const char* control;
        Key key;
        const char* label;  // what the status label reads afterwards
    };
    const Case cases[] = {
        {"Button1", Key::Space, "Hello World!"},
        {"CheckBox2", Key::Enter, "CheckBox2 is checked"},
        {"CheckBox1", Key::Enter, "CheckBox1 is unchecked"},
        {"RadioButton2", Key::Enter, "RadioButton2 is checked"},
        {"RadioButton1", Key::Enter, "This is a label"},  // already checked
        {"RadioButton3", Key::Space, "This is a label"},  // Space does nothing on a radio button
        {"ComboBox1", Key::Down, "ListBoxItem2"},
        {"ComboBox1", Key::End, "ListBoxItem3"},
        {"ListBox1", Key::Down, "ListBoxItem4"},
        {"TrackBar1", Key::Right, "Value = 1"},
        {"TrackBar1", Key::End, "Value = 100"},
        {"Button2", Key::Space, "This is a label"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + std::to_string(static_cast<int>(c.key)));
        // A new window per case, so no case sees the changes of another: TrackBar1 reads 1 after
        // Right and 100 after End, each time from the stored start.
        ShowcaseDriver driver;
        // dynamic_cast passes a null through, so the next check catches an unknown name as well as
        // a wrong type.
        auto* control = dynamic_cast<plat::TControl*>(driver.form().FindComponent(c.control));
        ASSERT_NE(control, nullptr);
        for (int i = 0; i < 40 && driver.form().Focused() != control; ++i) driver.key(Key::Tab);
        ASSERT_EQ(driver.form().Focused(), control);
        driver.key(c.key);
        EXPECT_EQ(driver.form().Label1->Text(), c.label);
    }
}

TEST_F(KeyboardTest, TheTransformButtonsAndTheStyleSwitcherWorkFromTheKeyboard) {
    tabTo(*f.Button3);
    driver.key(Key::Space);
    EXPECT_NE(f.Panel1->RotationAngle(), 0.0f);
    tabTo(*f.RadioButton5);
    driver.key(Key::Enter);
    EXPECT_EQ(f.StyleBook(), f.StyleBook2);
    // Choosing a style moves the check away from RadioButton10, the "None" entry of the same
    // group.
    EXPECT_FALSE(f.RadioButton10->IsChecked());
}

TEST_F(KeyboardTest, ATypedCharacterChoosesTheFirstItemThatBeginsWithItIgnoringCase) {
    tabTo(*f.ComboBox1);
    ASSERT_FALSE(f.ComboBox1->IsDroppedDown());
    // Moves off index 0 first, since otherwise choosing the first item would change nothing that
    // could be seen.
    driver.key(Key::End);
    ASSERT_EQ(f.ComboBox1->ItemIndex(), 2);
    driver.type("l");
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(f.Label1->Text(), "ListBoxItem1");
    driver.key(Key::End);
    driver.type("L");
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 0) << "upper case chooses as well";
    driver.type("z");
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 0) << "no item begins with z";
    // The list box chooses the same way.
    tabTo(*f.ListBox1);
    driver.type("L");
    EXPECT_EQ(f.ListBox1->ItemIndex(), 0);
    EXPECT_EQ(f.Label1->Text(), "ListBoxItem4");
}

TEST_F(KeyboardTest, TheEditBoxEditsSelectsAndUsesTheClipboard) {
    tabTo(*f.Edit1);
    driver.type("!");
    EXPECT_EQ(f.Label1->Text(), "Edit1!");
    // From the start of "Edit1!", two shifted steps select "Ed".
    driver.key(Key::Home);
    driver.key(Key::Right, host::kShift);
    driver.key(Key::Right, host::kShift);
    EXPECT_EQ(f.Edit1->SelLength(), 2u);
    driver.key(Key::C, host::kControl);
    EXPECT_EQ(driver.host().clipboardText(), "Ed");
    driver.key(Key::End);
    driver.key(Key::V, host::kControl);
    EXPECT_EQ(f.Edit1->Text(), "Edit1!Ed");
    EXPECT_EQ(f.Label1->Text(), "Edit1!Ed");
    // "Edit1!Ed" loses its last d to Backspace and its first E to Delete, which leaves "dit1!E".
    driver.key(Key::Backspace);
    driver.key(Key::Home);
    driver.key(Key::Delete);
    EXPECT_EQ(f.Edit1->Text(), "dit1!E");
    // Typing over a selection replaces it; a cut takes everything to the clipboard.
    driver.key(Key::Right, host::kShift);
    // The selection is the leading d: C replaces it, and r goes in after C, giving "Crit1!E".
    driver.type("Cr");
    EXPECT_EQ(f.Edit1->Text(), "Crit1!E");
    driver.key(Key::A, host::kControl);
    driver.key(Key::X, host::kControl);
    EXPECT_EQ(driver.host().clipboardText(), "Crit1!E");
    EXPECT_EQ(f.Edit1->Text(), "");
    EXPECT_EQ(f.Label1->Text(), "");
    // Pasted line breaks are dropped: the box holds one line.
    driver.host().setClipboardText("one\ntwo");
    driver.key(Key::V, host::kControl);
    EXPECT_EQ(f.Edit1->Text(), "onetwo");
}

TEST_F(KeyboardTest, TextInputIsOnOnlyWhileAControlThatReadsTextHasTheFocus) {
    EXPECT_FALSE(driver.host().textInputActive(driver.window()));
    tabTo(*f.Edit1);
    EXPECT_TRUE(driver.host().textInputActive(driver.window()));
    tabTo(*f.TrackBar1);
    EXPECT_FALSE(driver.host().textInputActive(driver.window()));
    // The track bar has the focus, so the character must not end up in the edit box left earlier.
    driver.type("x");
    EXPECT_EQ(f.Edit1->Text(), "Edit1");
    tabTo(*f.ListBox1);
    // A list box reads text too, because typed characters choose an item in it.
    EXPECT_TRUE(driver.host().textInputActive(driver.window()));
}

}  // namespace
}  // namespace showcase::testing
