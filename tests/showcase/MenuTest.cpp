// The main menu bar, driven with the mouse and the keyboard as a user would.

#include <gtest/gtest.h>

#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

using plat::host::Key;

class MenuTest : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    TForm1& f = driver.form();

    void clickItem(const plat::TMenuItem& item) {
        const auto bounds = f.MenuItemBounds(item);
        ASSERT_TRUE(bounds.has_value()) << item.Name() << " is not shown";
        const plat::gfx::PointF c = bounds->center();
        driver.clickWindow(c.x, c.y);
    }
};

TEST_F(MenuTest, ChoosingACheckedCommandRaisesItsClickOnceAndKeepsTheMark) {
    clickItem(*f.MenuItem1);
    EXPECT_TRUE(f.IsMenuOpen(*f.MenuItem1));
    EXPECT_EQ(f.Label1->Text(), "This is a label");  // opening raises nothing
    clickItem(*f.MenuItem3);
    EXPECT_EQ(f.Label1->Text(), "MenuItem3");
    EXPECT_TRUE(f.MenuItem3->IsChecked());
    EXPECT_FALSE(f.IsMenuOpen(*f.MenuItem1));
    // Once only: another label text stays until the next choice.
    f.Label1->SetText("cleared");
    driver.pump();
    EXPECT_EQ(f.Label1->Text(), "cleared");
}

TEST_F(MenuTest, RadioItemsGetNoMarkAndTheSeparatorCannotBeChosen) {
    clickItem(*f.MenuItem1);
    clickItem(*f.MenuItem5);
    EXPECT_EQ(f.Label1->Text(), "MenuItem5");
    EXPECT_FALSE(f.MenuItem5->IsChecked());
    clickItem(*f.MenuItem1);
    clickItem(*f.MenuItem8);
    EXPECT_EQ(f.Label1->Text(), "MenuItem5");
    // The drop-down stays open: the separator is no command.
    EXPECT_TRUE(f.IsMenuOpen(*f.MenuItem1));
}

TEST_F(MenuTest, ACommandOnTheBarRaisesItsClick) {
    clickItem(*f.MenuItem2);
    EXPECT_EQ(f.Label1->Text(), "MenuItem2");
}

TEST_F(MenuTest, TheKeyboardReachesTheMenuWithF10) {
    driver.key(Key::F10);
    driver.key(Key::Down);  // opens MenuItem1 on its first command
    EXPECT_TRUE(f.IsMenuOpen(*f.MenuItem1));
    driver.key(Key::Down);
    driver.key(Key::Enter);  // MenuItem4
    EXPECT_EQ(f.Label1->Text(), "MenuItem4");
    EXPECT_FALSE(f.IsMenuOpen(*f.MenuItem1));
    driver.key(Key::F10);
    driver.key(Key::Right);
    driver.key(Key::Enter);
    EXPECT_EQ(f.Label1->Text(), "MenuItem2");
    driver.key(Key::F10);
    driver.key(Key::Down);
    driver.key(Key::Escape);
    driver.key(Key::Escape);
    EXPECT_FALSE(f.IsMenuOpen(*f.MenuItem1));
    EXPECT_EQ(f.Label1->Text(), "MenuItem2");
}

TEST_F(MenuTest, APressOutsideAnOpenDropDownOnlyClosesIt) {
    clickItem(*f.MenuItem1);
    driver.clickOn(*f.Button1);
    EXPECT_FALSE(f.IsMenuOpen(*f.MenuItem1));
    EXPECT_EQ(f.Label1->Text(), "This is a label");
}

}  // namespace
}  // namespace showcase::testing
