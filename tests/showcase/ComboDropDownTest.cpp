// The combo box's drop-down list: opened, navigated and closed with mouse and keys.

#include <gtest/gtest.h>

#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

using plat::host::Key;

class ComboDropDownTest : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    TForm1& f = driver.form();

    // An assertion needs a function returning void, and a failure here leaves only this helper,
    // not the test that called it.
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
    // From the first row to the third is two row heights, so 38 means rows of 19.
    EXPECT_NEAR(third.top - first.top, 38, 0.5);
    EXPECT_EQ(f.ListBoxItem1->Text(), "ListBoxItem1");
    // Opening alone reports nothing; the label changes only when a choice is made.
    EXPECT_EQ(f.Label1->Text(), "This is a label");
}

TEST_F(ComboDropDownTest, ChoosingARowMakesItCurrentAndReportsIt) {
    open();
    driver.clickOn(*f.ListBoxItem3);
    EXPECT_FALSE(f.ComboBox1->IsDroppedDown());
    // Indexes count from 0, so the third row is 2.
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 2);
    EXPECT_EQ(f.Label1->Text(), "ListBoxItem3");
    EXPECT_EQ(f.ComboBox1->SelectedText(), "ListBoxItem3");
}

TEST_F(ComboDropDownTest, ChoosingTheCurrentRowWritesNothing) {
    open();
    driver.clickOn(*f.ListBoxItem1);
    EXPECT_FALSE(f.ComboBox1->IsDroppedDown());
    EXPECT_EQ(f.Label1->Text(), "This is a label");
}

TEST_F(ComboDropDownTest, KeysMoveTheHighlightAndEnterChoosesIt) {
    driver.clickOn(*f.ComboBox1);  // opens and focuses
    // The first row is still highlighted, so this closes the list without changing the current
    // item, and the box keeps the focus that F4 needs.
    driver.key(Key::Escape);
    EXPECT_FALSE(f.ComboBox1->IsDroppedDown());
    EXPECT_EQ(f.Focused(), f.ComboBox1);
    driver.key(Key::F4);
    ASSERT_TRUE(f.ComboBox1->IsDroppedDown());
    // Moves the highlight from index 0 to 1, which Enter then makes the current item.
    driver.key(Key::Down);
    EXPECT_EQ(f.Label1->Text(), "This is a label");  // nothing until the list closes
    driver.key(Key::Enter);
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 1);
    EXPECT_EQ(f.Label1->Text(), "ListBoxItem2");
}

// Whichever way the list closes, the box takes the item highlighted in it.
TEST(ComboDropDownClose, EveryWayOfClosingTakesTheHighlightedItem) {
    enum class Highlight { Pointer, Keys };
    enum class Close { Escape, Tab, PressBeside, WindowLosesFocus };
    struct Case {
        const char* name;
        Highlight highlight;
        Close close;
    };
    // Both ways of highlighting end on index 2: the pointer rests on the third row, and two
    // presses of Down go from 0 to 1 to 2. That lets all cases share the same checks.
    const Case cases[] = {
        {"hover, Esc", Highlight::Pointer, Close::Escape},
        {"hover, Tab", Highlight::Pointer, Close::Tab},
        {"hover, press beside", Highlight::Pointer, Close::PressBeside},
        {"hover, window loses focus", Highlight::Pointer, Close::WindowLosesFocus},
        {"Down Down, Esc", Highlight::Keys, Close::Escape},
        {"Down Down, press beside", Highlight::Keys, Close::PressBeside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each case, so that it starts with the first item current and the
        // label unwritten.
        ShowcaseDriver driver;
        TForm1& f = driver.form();
        driver.clickOn(*f.ComboBox1);
        ASSERT_TRUE(f.ComboBox1->IsDroppedDown());
        const auto row = f.ListBoxItem3->AbsoluteRect();
        // Twelve units to the right of the row, at half its height, and worked out while the list
        // is still open because the rows lose their parent when it closes. The rectangle is in
        // window coordinates, hence the conversion to client ones for click.
        const plat::gfx::PointF beside = f.WindowToClient({row.right + 12, row.top + row.height() / 2});
        const float besideX = beside.x, besideY = beside.y;
        if (c.highlight == Highlight::Pointer) {
            const auto p = driver.centreOf(*f.ListBoxItem3);
            // Only moves the pointer. A click would choose the row at once and leave nothing for
            // the closing step to prove.
            driver.move(p.x, p.y);
        } else {
            driver.key(Key::Down);
            driver.key(Key::Down);
        }
        EXPECT_EQ(f.Label1->Text(), "This is a label") << "nothing before the list closes";
        switch (c.close) {
            case Close::Escape: driver.key(Key::Escape); break;
            case Close::Tab: driver.key(Key::Tab); break;
            case Close::PressBeside: driver.click(besideX, besideY); break;
            case Close::WindowLosesFocus: {
                plat::host::Event lost;
                lost.type = plat::host::EventType::FocusLost;
                lost.window = driver.window();
                // Goes to the host directly, and the pump after it dispatches the event to the
                // window.
                driver.host().inject(lost);
                driver.pump();
                break;
            }
        }
        EXPECT_FALSE(f.ComboBox1->IsDroppedDown());
        EXPECT_EQ(f.ComboBox1->ItemIndex(), 2);
        EXPECT_EQ(f.ComboBox1->SelectedText(), "ListBoxItem3");
        EXPECT_EQ(f.Label1->Text(), "ListBoxItem3");
        // The rows are back with the box, out of sight.
        EXPECT_EQ(f.ListBoxItem3->Parent(), nullptr);
    }
}

TEST_F(ComboDropDownTest, APressElsewhereWithTheCurrentItemHighlightedOnlyClosesIt) {
    open();
    driver.clickOn(*f.Button1);
    EXPECT_FALSE(f.ComboBox1->IsDroppedDown());
    EXPECT_EQ(f.Label1->Text(), "This is a label") << "the press goes no further than the list";
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 0);
    // The list is closed by now, so the same click that was swallowed before reaches the button.
    driver.clickOn(*f.Button1);
    EXPECT_EQ(f.Label1->Text(), "Hello World!");
}

// The window going is no choice: the box raises nothing into a window half destroyed.
TEST(ComboDropDownClose, TheWindowGoingWithTheListOpenChoosesNothing) {
    // Static so that the handler, a lambda without captures, can count in it. It is set to 0 again
    // below in case the test is repeated in one process.
    static int changes = 0;
    changes = 0;
    {
        ShowcaseDriver driver;
        TForm1& f = driver.form();
        driver.clickOn(*f.ComboBox1);
        ASSERT_TRUE(f.ComboBox1->IsDroppedDown());
        // Moves the highlight away from the current item. Without that there would be no change to
        // report, and the test would pass whatever happened.
        driver.key(Key::End);
        // Attached last, so it can count only what is raised while the driver and its window are
        // destroyed at the end of this block.
        f.ComboBox1->OnChange = plat::TNotifyEvent(nullptr, [](plat::TObject*, plat::TObject*) { ++changes; });
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(ComboDropDownTest, AnOpenListGoesAwayWithItsBox) {
    open();
    delete f.ComboBox1;
    f.ComboBox1 = nullptr;
    // The rows go together with their box, so the form's pointers to them are cleared as well.
    f.ListBoxItem1 = f.ListBoxItem2 = f.ListBoxItem3 = nullptr;
    EXPECT_EQ(f.DropDown(), nullptr);
    // One click is enough here. Were the list still open, this press would only close it and the
    // label would not change.
    driver.clickOn(*f.Button1);
    EXPECT_EQ(f.Label1->Text(), "Hello World!");
}

}  // namespace
}  // namespace showcase::testing
