// A control knows the window it is shown in through the control above it. When a panel
// leaves the window and comes back, the controls inside it must follow: out of the window
// they give up the focus and reach no clipboard; back in, they reach the window again.

#include <gtest/gtest.h>

#include "ShowcaseDriver.h"
#include "plat/controls/TEdit.h"
#include "plat/controls/TPanel.h"

namespace showcase::testing {
namespace {

using plat::host::Key;
using plat::host::kControl;

class WindowMembership : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    TForm1& f = driver.form();

    // Select all of the edit box and copy it, as the user does.
    void copyAll() {
        driver.key(Key::A, kControl);
        driver.key(Key::C, kControl);
    }
};

TEST_F(WindowMembership, ControlsFollowTheirPanelOutOfTheWindowAndBack) {
    driver.clickOn(*f.Edit1);
    ASSERT_EQ(f.Focused(), f.Edit1);
    driver.type("x");
    const std::string text = f.Edit1->Text();
    copyAll();
    ASSERT_EQ(driver.host().clipboardText(), text);

    // The panel leaves: the edit box inside it is no longer the window's focused control,
    // and what is typed reaches it no more.
    f.Panel1->SetParent(nullptr);
    driver.pump();
    EXPECT_NE(f.Focused(), f.Edit1);
    driver.type("y");
    EXPECT_EQ(f.Edit1->Text(), text);

    // Outside any window the edit box has no clipboard to copy to.
    driver.host().setClipboardText("before");
    f.Edit1->SelectAll();
    plat::TKey key = 'C';
    char32_t none = 0;
    f.Edit1->KeyDown(key, none, plat::TShiftState{plat::TShiftStateFlag::ssCtrl});
    EXPECT_EQ(driver.host().clipboardText(), "before");

    // Back in the window it is worked by the hand again, and copies to the window's clipboard.
    f.Panel1->SetParent(&f);
    driver.pump();
    driver.clickOn(*f.Edit1);
    ASSERT_EQ(f.Focused(), f.Edit1);
    driver.type("z");
    EXPECT_EQ(f.Edit1->Text(), text + "z");
    copyAll();
    EXPECT_EQ(driver.host().clipboardText(), text + "z");
}

}  // namespace
}  // namespace showcase::testing
