// The focused list box, in the default look and under every stored book: its focus shows
// on the row the keys work from (the selected one, else the first), follows the selection,
// and goes with the focus; and the pictures of it, compared with a committed reference.
//
// To regenerate the reference on purpose (after a deliberate change of look):
//     SHOWCASE_UPDATE_REFERENCES=1 ./test -R ListBoxFocus

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameImage.h"
#include "FrameReference.h"
#include "FrameSheet.h"
#include "Looks.h"
#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

using plat::gfx::IntRect;
using plat::host::Key;


// Where nothing answers the pointer.
constexpr float kAwayX = 560, kAwayY = 200;
// Around the list box in the pictures, so that a mark drawn outside it would show.
constexpr int kMargin = 4;

class ListBoxFocus : public ::testing::Test {
protected:
    // Shows a look with the pointer away from every control.
    static void wear(ShowcaseDriver& driver, const Look& look) {
        driver.clickOn(*(driver.form().*look.button));
        driver.move(kAwayX, kAwayY);
    }
    static void tabTo(ShowcaseDriver& driver, const plat::TControl& control) {
        for (int i = 0; i < 40 && driver.form().Focused() != &control; ++i) driver.key(Key::Tab);
        ASSERT_EQ(driver.form().Focused(), &control);
    }
    static Image frame(const ShowcaseDriver& driver) { return toImage(driver.host().frame(driver.window())); }
    static IntRect onFrame(const plat::TControl& c) { return c.AbsoluteRect().roundedOut(); }

    // Pixels of the list box that differ between two frames, inside `row` and outside it.
    struct Change {
        long inRow = 0, elsewhere = 0;
    };
    static Change changed(const Image& a, const Image& b, const IntRect& list, const IntRect& row) {
        Change c;
        for (int y = list.top; y < list.bottom; ++y)
            for (int x = list.left; x < list.right; ++x) {
                if (a.at(x, y) == b.at(x, y)) continue;
                const bool in = x >= row.left && x < row.right && y >= row.top && y < row.bottom;
                (in ? c.inRow : c.elsewhere)++;
            }
        return c;
    }
};

TEST_F(ListBoxFocus, TheFocusShowsOnTheRowTheKeysWorkFromInEveryLook) {
    for (const Look& look : kEveryLook) {
        SCOPED_TRACE(look.name);
        ShowcaseDriver driver;
        TForm1& f = driver.form();
        wear(driver, look);
        const IntRect list = onFrame(*f.ListBox1);
        const IntRect first = onFrame(*f.ListBoxItem4), last = onFrame(*f.ListBoxItem6);
        // The outline of a row is at least its two long sides.
        const long rim = 2L * (first.right - first.left) - 8;
        const Image unfocused = frame(driver);

        // Nothing is selected: the first row carries the focus.
        tabTo(driver, *f.ListBox1);
        const Image tabbed = frame(driver);
        const Change byTab = changed(unfocused, tabbed, list, first);
        EXPECT_GE(byTab.inRow, rim) << "the focused list box looks as it did unfocused";
        EXPECT_EQ(byTab.elsewhere, 0) << "the focus shows outside the first row";

        // It follows the selection.
        driver.key(Key::End);
        ASSERT_EQ(f.ListBox1->ItemIndex(), 2);
        const Image onLast = frame(driver);
        const Change firstRowNow = changed(unfocused, onLast, first, first);
        EXPECT_EQ(firstRowNow.inRow, 0) << "the first row keeps the mark after the selection moved";

        // And goes with the focus: only the mark on the selected row differs.
        driver.key(Key::Tab, plat::host::kShift);
        ASSERT_NE(f.Focused(), f.ListBox1);
        const Change byLeaving = changed(onLast, frame(driver), list, last);
        EXPECT_GE(byLeaving.inRow, rim) << "the selected row shows no focus while the list has it";
        EXPECT_EQ(byLeaving.elsewhere, 0);
    }
}

// Each look's focused list box, tabbed to with nothing selected and then with
// "ListBoxItem5" chosen by the pointer, one look a row.
TEST_F(ListBoxFocus, TheFocusedListBoxInEveryLookMatchesItsReference) {
    std::vector<Image> pictures;
    for (const Look& look : kEveryLook) {
        ShowcaseDriver driver;
        TForm1& f = driver.form();
        wear(driver, look);
        const IntRect area = onFrame(*f.ListBox1);
        auto around = [&] {
            return crop(frame(driver), area.left - kMargin, area.top - kMargin, area.width() + 2 * kMargin,
                        area.height() + 2 * kMargin);
        };
        tabTo(driver, *f.ListBox1);
        pictures.push_back(around());
        driver.clickOn(*f.ListBoxItem5);
        driver.move(kAwayX, kAwayY);
        pictures.push_back(around());
    }
    expectMatchesReference(sheet(pictures, 2), "listbox-focused");
}

}  // namespace
}  // namespace showcase::testing
