// The combo box's drop-down list: opened, navigated and closed with mouse and keys.

#include <gtest/gtest.h>

#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

using plat::host::Key;

// Drives the combo box of a fresh showcase window through ShowcaseDriver and checks three things
// together: whether the list is open, the box's ItemIndex, and Label1, which shows the text of a
// newly chosen item. With the list open, a choice counts only when a row click or Enter closes it;
// Escape or a press elsewhere leaves index and label as they were.
class ComboDropDownTest : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    // Declared after driver because members are initialised in that order and the reference comes
    // from it.
    TForm1& f = driver.form();

    void open() {
        driver.clickOn(*f.ComboBox1);
        ASSERT_TRUE(f.ComboBox1->IsDroppedDown());
    }
};

TEST_F(ComboDropDownTest, AClickOpensTheListBelowTheBoxWithItsItemsAsRows) {
    open();
    const auto box = f.ComboBox1->AbsoluteRect();
    const auto first = f.ListBoxItem1->AbsoluteRect();
    const auto third = f.ListBoxItem3->AbsoluteRect();
    EXPECT_GE(first.top, box.bottom);
    EXPECT_NEAR(first.left, box.left, 6);
    // Two rows of 19 each lie between the tops of the first and the third: 2 * 19 = 38.
    EXPECT_NEAR(third.top - first.top, 38, 0.5);
    EXPECT_EQ(f.ListBoxItem1->Text(), "ListBoxItem1");
    EXPECT_EQ(f.Label1->Text(), "This is a label");
}

TEST_F(ComboDropDownTest, ChoosingARowMakesItCurrentAndReportsIt) {
    open();
    driver.clickOn(*f.ListBoxItem3);
    EXPECT_FALSE(f.ComboBox1->IsDroppedDown());
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 2);
    EXPECT_EQ(f.Label1->Text(), "ListBoxItem3");
    EXPECT_EQ(f.ComboBox1->SelectedText(), "ListBoxItem3");
}

TEST_F(ComboDropDownTest, ChoosingTheCurrentRowWritesNothing) {
    open();
    // ListBoxItem1 is current from the start, so the index does not change and the label keeps its
    // stored text.
    driver.clickOn(*f.ListBoxItem1);
    EXPECT_FALSE(f.ComboBox1->IsDroppedDown());
    EXPECT_EQ(f.Label1->Text(), "This is a label");
}

TEST_F(ComboDropDownTest, KeysMoveTheHighlightAndEnterChoosesIt) {
    driver.clickOn(*f.ComboBox1);  // opens and focuses
    driver.key(Key::Escape);
    EXPECT_FALSE(f.ComboBox1->IsDroppedDown());
    EXPECT_EQ(f.Focused(), f.ComboBox1);
    driver.key(Key::F4);
    ASSERT_TRUE(f.ComboBox1->IsDroppedDown());
    driver.key(Key::Down);
    EXPECT_EQ(f.Label1->Text(), "This is a label");  // nothing until the list closes
    driver.key(Key::Enter);
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 1);
    EXPECT_EQ(f.Label1->Text(), "ListBoxItem2");
    driver.key(Key::Down, plat::host::kAlt);
    // End highlights the last row, index 2; Escape drops that, so the index stays at 1 from the
    // earlier Enter.
    driver.key(Key::End);
    driver.key(Key::Escape);
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 1);
}

TEST_F(ComboDropDownTest, APressElsewhereOnlyClosesIt) {
    open();
    driver.clickOn(*f.Button1);
    EXPECT_FALSE(f.ComboBox1->IsDroppedDown());
    EXPECT_EQ(f.Label1->Text(), "This is a label");
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 0);
    // The rows are back with the box, out of sight.
    EXPECT_EQ(f.ListBoxItem1->Parent(), nullptr);
    // The first click was used up closing the list; only this second one presses the button.
    driver.clickOn(*f.Button1);
    EXPECT_EQ(f.Label1->Text(), "Hello World!");
}

TEST_F(ComboDropDownTest, AnOpenListGoesAwayWithItsBox) {
    open();
    delete f.ComboBox1;
    f.ComboBox1 = nullptr;
    f.ListBoxItem1 = f.ListBoxItem2 = f.ListBoxItem3 = nullptr;
    EXPECT_EQ(f.DropDown(), nullptr);
    driver.clickOn(*f.Button1);
    EXPECT_EQ(f.Label1->Text(), "Hello World!");
}

}  // namespace
}  // namespace showcase::testing
