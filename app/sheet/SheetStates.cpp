/*
 * Lists the pictured states as pairs of functions that work the window through SheetWindow's
 * pointer and keys, and directly on the form where no user action would do. Each `show` counts on
 * the window being at rest, and each `undo` must bring it back there, or the change shows up in
 * the pictures that follow. SheetWindow runs transitions after each action, so a picture shows
 * where they end.
 */
#include "SheetStates.h"

#include <memory>
#include <string>

#include "SheetWindow.h"
#include "plat/controls/TListBoxItem.h"
#include "plat/controls/TScrollBar.h"

namespace showcase {

namespace {

// For the state at rest, which needs no step because pictureStates rests the window before the
// first state.
void nothing(SheetWindow&) {}

void rest(SheetWindow& w) { w.rest(); }

// Rows enough that the list must scroll, then two clicks low on its bar's track.
void scrollTheList(SheetWindow& w, std::shared_ptr<std::vector<plat::TListBoxItem*>> rows) {
    TForm1& f = w.form();
    for (int i = 0; i < 6; ++i) {
        auto* row = new plat::TListBoxItem(&f);
        row->SetText("Row " + std::to_string(i + 1));
        row->SetParent(f.ListBox1);
        rows->push_back(row);
    }
    // Lets the window take in the new rows before its bar is asked for; without a bar the clicks
    // are left out.
    w.pump();
    if (plat::TScrollBar* bar = f.ListBox1->ScrollBar()) {
        const plat::gfx::RectF box = bar->AbsoluteRect();
        // AbsoluteRect counts from above the menu bar, while click takes client positions and adds
        // the menu's height again. With a box bottom of 300 and a menu of 20, y is 274 and the
        // host gets 294, 6 above the bar's lower end.
        const float x = (box.left + box.right) / 2, y = box.bottom - static_cast<float>(f.MenuBarHeight()) - 6;
        w.click(x, y);
        w.click(x, y);
    }
    w.move(600, 200);
}

}  // namespace

std::vector<SheetState> sheetStates() {
    // Shared by the show and undo of "List scrolled": both keep the vector alive after this
    // function returns, so undo finds the rows that show made.
    auto rows = std::make_shared<std::vector<plat::TListBoxItem*>>();
    return {
        {"At rest", nothing, nothing},
        {"Hover: Hello World",
         [](SheetWindow& w) {
             const plat::gfx::PointF at = w.centreOf(*w.form().Button1);
             w.move(at.x, at.y);
         },
         rest},
        {"Pressed: Hello World, held",
         [](SheetWindow& w) {
             const plat::gfx::PointF at = w.centreOf(*w.form().Button1);
             w.press(at.x, at.y);
         },
         [](SheetWindow& w) {
             // Let go over an empty spot, so the press does not end as a click on the button.
             w.release(600, 200);
             w.rest();
         }},
        {"Focused: Edit1, with its glow",
         [](SheetWindow& w) {
             w.clickOn(*w.form().Edit1);
             // Only the pointer leaves; rest() would also take away the focus that is to be
             // pictured.
             w.move(600, 200);
         },
         rest},
        {"Checked: CheckBox2, RadioButton2, SpeedButton1",
         [](SheetWindow& w) {
             w.clickOn(*w.form().CheckBox2);
             w.clickOn(*w.form().RadioButton2);
             w.clickOn(*w.form().SpeedButton1);
             w.rest();
         },
         [](SheetWindow& w) {
             w.clickOn(*w.form().CheckBox2);
             // A second click turns the check box and the speed button back, but a radio button is
             // left only by choosing another of its group.
             w.clickOn(*w.form().RadioButton1);
             w.clickOn(*w.form().SpeedButton1);
             w.rest();
         }},
        {"Selected: ListBoxItem5",
         [](SheetWindow& w) {
             w.clickOn(*w.form().ListBoxItem5);
             w.rest();
         },
         [](SheetWindow& w) {
             // Set directly, since a click on the list would select a row rather than none.
             w.form().ListBox1->SetItemIndex(-1);
             w.rest();
         }},
        {"Drop-down open, pointer on its first row",
         [](SheetWindow& w) {
             w.clickOn(*w.form().ComboBox1);
             const plat::gfx::RectF combo = w.form().ComboBox1->AbsoluteRect();
             // Just below the combo box's lower edge, with the menu's height taken off as client
             // positions require. No rest() here, as it would move the pointer off the row.
             w.move(combo.left + 20, combo.bottom - static_cast<float>(w.form().MenuBarHeight()) + 10);
         },
         [](SheetWindow& w) {
             w.key(plat::host::Key::Escape);
             w.rest();
         }},
        {"List scrolled", [rows](SheetWindow& w) { scrollTheList(w, rows); },
         [rows](SheetWindow& w) {
             // Deletes the added rows and then forgets them, so that no pointer to a deleted row
             // is left in the shared vector.
             for (plat::TListBoxItem* row : *rows) delete row;
             rows->clear();
             w.rest();
         }},
        {"Panel turned 10\xC2\xB0 and zoomed to 1.1",
         [](SheetWindow& w) {
             w.clickOn(*w.form().Button3);
             w.clickOn(*w.form().Button4);
             w.rest();
         },
         [](SheetWindow& w) {
             // Two further buttons take back what the first two did; each click runs its
             // transition before the next one starts.
             w.clickOn(*w.form().Button5);
             w.clickOn(*w.form().Button2);
             w.rest();
         }},
    };
}

}  // namespace showcase
