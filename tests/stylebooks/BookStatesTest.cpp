// States a user brings about under each book, on the real window: the list box's scroll
// bar when its rows do not fit, the drop-down after a switch, a speed button held down, an
// unchecked mark on its surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BookCorpus.h"
#include "ShowcaseDriver.h"
#include "plat/controls/TComboBox.h"
#include "plat/controls/TCustomButton.h"
#include "plat/controls/TListBox.h"
#include "plat/controls/TListBoxItem.h"
#include "plat/controls/TScrollBar.h"
#include "plat/controls/TTrack.h"

namespace books {
namespace {

using showcase::testing::ShowcaseDriver;

plat::TRadioButton* switcher(showcase::TForm1& f, int book) {
    plat::TRadioButton* buttons[] = {f.RadioButton4, f.RadioButton5, f.RadioButton6,
                                     f.RadioButton7, f.RadioButton8, f.RadioButton9};
    return buttons[book];
}

// The frame's pixels inside a control's bounds.
std::vector<std::uint32_t> pixelsOf(const ShowcaseDriver& driver, const plat::TControl& c) {
    const auto box = c.AbsoluteRect().roundedOut();
    std::vector<std::uint32_t> out;
    const auto& frame = driver.host().frame(driver.window());
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) out.push_back(frame.pixel(x, y));
    return out;
}

class BookStates : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        driver.clickOn(*switcher(f, GetParam()));
        rest();
    }
    void rest() { driver.move(630, 440); }
    // Six more rows than the list shows, owned by the window like the stored ones.
    void overfillList() {
        for (int i = 1; i <= 6; ++i) {
            auto* row = new plat::TListBoxItem(&f);
            row->SetText("Row " + std::to_string(i));
            row->SetParent(f.ListBox1);
        }
        driver.pump();
    }
    plat::gfx::PointF centre(const plat::TControl& c) const { return driver.centreOf(c); }

    ShowcaseDriver driver;
    showcase::TForm1& f = driver.form();
};

INSTANTIATE_TEST_SUITE_P(Books, BookStates, ::testing::Range(0, 6), [](const auto& info) {
    return expectations()[static_cast<std::size_t>(info.param)].name;
});

// The list's look brings its own bar; it shows only while the rows overflow, stays clear
// of them, and scrolls them by its arrow, by dragging its thumb and by the wheel.
TEST_P(BookStates, ListScrollBarShowsAndScrollsTheRows) {
    plat::TListBox& list = *f.ListBox1;
    plat::TScrollBar* bar = list.ScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(list.FindStylePart<plat::TScrollBar>("vscrollbar"), bar) << "the bar is not the book's";
    EXPECT_FALSE(bar->IsShown()) << "a bar shows while every row fits";
    const auto fitting = pixelsOf(driver, list);

    overfillList();
    ASSERT_TRUE(bar->IsShown());
    const auto overflowing = pixelsOf(driver, *bar);
    // The bar is drawn: its parts, not one flat colour.
    EXPECT_NE(std::count(overflowing.begin(), overflowing.end(), overflowing.front()), long(overflowing.size()));
    const float barLeft = bar->AbsoluteRect().left;
    for (int i = 0; i < list.Count(); ++i) EXPECT_LE(list.ListItems(i)->AbsoluteRect().right, barLeft) << i;

    // The arrow below the track: one row down.
    plat::TCustomButton* more = bar->MoreButton();
    ASSERT_NE(more, nullptr) << "the bar has no arrow buttons";
    const auto before = pixelsOf(driver, list);
    driver.clickOn(*more);
    rest();
    EXPECT_EQ(list.ScrollOffset(), list.ItemHeight());
    EXPECT_NE(pixelsOf(driver, list), before);

    // The thumb dragged to the end of the track: the last row shows whole.
    plat::TTrack* track = bar->Track();
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->ThumbPart(), nullptr);
    const auto grip = centre(*track->ThumbPart());
    const auto end = track->AbsoluteRect();
    driver.press(grip.x, grip.y);
    const float below = driver.form().WindowToClient({grip.x, end.bottom + 20}).y;
    driver.move(grip.x, below);
    driver.release(grip.x, below);
    rest();
    const auto last = list.ListItems(list.Count() - 1)->AbsoluteRect();
    EXPECT_LE(last.bottom, list.AbsoluteRect().bottom);
    EXPECT_GT(last.top, list.AbsoluteRect().top);

    // The wheel back to the top: the list looks as it did before the drag began at row 0.
    const auto over = centre(list);
    driver.wheel(over.x, over.y, 120 * 10);
    rest();
    EXPECT_EQ(list.ScrollOffset(), 0);

    // Rows taken away: the bar goes and the list looks as it did.
    for (int i = list.Count() - 1; i >= 3; --i) delete list.ListItems(i);
    driver.pump();
    rest();
    EXPECT_FALSE(bar->IsShown());
    EXPECT_EQ(pixelsOf(driver, list), fitting);
}

// The drop-down's rows take the book in use when it opens, whichever book they wore the
// last time it was open.
TEST(BookStates, DropDownOpenedAfterASwitchLooksAsIfOpenedFirstInThatBook) {
    auto openedRows = [](const std::vector<int>& books) {
        ShowcaseDriver driver;
        showcase::TForm1& f = driver.form();
        for (int book : books) {
            driver.clickOn(*switcher(f, book));
            driver.clickOn(*f.ComboBox1);
            driver.key(plat::host::Key::Escape);
        }
        driver.clickOn(*f.ComboBox1);
        driver.move(630, 440);
        EXPECT_TRUE(f.ComboBox1->IsDroppedDown());
        std::vector<std::uint32_t> rows;
        for (int i = 0; i < f.ComboBox1->Count(); ++i) {
            const auto p = pixelsOf(driver, *f.ComboBox1->ListItems(i));
            rows.insert(rows.end(), p.begin(), p.end());
        }
        return rows;
    };
    // Blend's rows after the glass book's, and the glass book's after Blend's.
    EXPECT_EQ(openedRows({5, 1}), openedRows({1}));
    EXPECT_EQ(openedRows({1, 5}), openedRows({5}));
}

// A speed button that stays down keeps looking down once the pointer leaves it, and looks
// as before once released.
TEST_P(BookStates, SpeedButtonHeldDownLooksDownAwayFromThePointer) {
    plat::TSpeedButton& button = *f.SpeedButton1;
    const auto up = pixelsOf(driver, button);
    driver.clickOn(button);
    rest();
    ASSERT_TRUE(button.IsPressed());
    const auto down = pixelsOf(driver, button);
    EXPECT_NE(down, up);
    // Its caption changes with the surface, so the surface shows beyond it as well.
    long differing = 0;
    for (std::size_t i = 0; i < up.size(); ++i) differing += up[i] != down[i];
    EXPECT_GT(differing, long(up.size()) / 2);
    driver.clickOn(button);
    rest();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(pixelsOf(driver, button), up);
}

// An unchecked box or dot stands out from the surface it sits on, so a user sees there is
// something to click: its rim differs clearly from the surface beside the caption.
TEST_P(BookStates, UncheckedMarksShowOnTheirSurface) {
    for (plat::TControl* c : std::initializer_list<plat::TControl*>{f.CheckBox2, f.RadioButton2, f.RadioButton3}) {
        const auto box = c->AbsoluteRect().roundedOut();
        const auto& frame = driver.host().frame(driver.window());
        const int midY = (box.top + box.bottom) / 2;
        const std::uint32_t surface = frame.pixel(box.right - 2, midY);
        int strongest = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.left + 20; ++x) {
                const std::uint32_t p = frame.pixel(x, y);
                for (int shift : {16, 8, 0})
                    strongest = std::max(strongest, std::abs(int(p >> shift & 0xFF) - int(surface >> shift & 0xFF)));
            }
        EXPECT_GE(strongest, 32) << c->Name() << " hardly shows on " << std::hex << surface;
    }
}

}  // namespace
}  // namespace books
