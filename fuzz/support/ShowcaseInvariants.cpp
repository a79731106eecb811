/*
 * Judges the showcase window by reading its state, without sending it any input. checkShowcase
 * runs its rules in a fixed order and returns the text of the first that fails, so a later rule
 * may lean on an earlier one. The helper for radio buttons hands back a finished message, the one
 * for the label only a yes or no that the caller words. The last rule reads pixels, so it judges
 * what was last drawn and not what the controls hold.
 */
#include "ShowcaseInvariants.h"

#include <bit>
#include <string_view>
#include <vector>

#include "ShowcaseDriver.h"
#include "plat/runtime/FloatToStr.h"
#include "plat/runtime/TApplication.h"

namespace fuzzing {

using showcase::TForm1;

namespace {

std::string radioGroups(const TForm1& f) {
    const std::vector<plat::TRadioButton*> groups[] = {
        {f.RadioButton1, f.RadioButton2, f.RadioButton3},
        {f.RadioButton4, f.RadioButton5, f.RadioButton6, f.RadioButton7, f.RadioButton8, f.RadioButton9,
         f.RadioButton10},
    };
    // Counts instead of stopping at the first checked button, so none (0) and two at once (2) both
    // fail and the message can give the number.
    for (const auto& group : groups) {
        int checked = 0;
        for (const plat::TRadioButton* b : group) checked += b->IsChecked() ? 1 : 0;
        if (checked != 1)
            return std::to_string(checked) + " radio buttons checked in group " + group.front()->GroupName();
    }
    const std::pair<const plat::TRadioButton*, const plat::TStyleBook*> styles[] = {
        {f.RadioButton4, f.StyleBook1}, {f.RadioButton5, f.StyleBook2}, {f.RadioButton6, f.StyleBook3},
        {f.RadioButton7, f.StyleBook4}, {f.RadioButton8, f.StyleBook5}, {f.RadioButton9, f.StyleBook6},
        {f.RadioButton10, nullptr},
    };
    // The count above has shown that a single button of this group is checked, so one row decides.
    // RadioButton10 is paired with null: while it is checked the form must have no style book.
    for (const auto& [button, book] : styles)
        if (button->IsChecked() && f.StyleBook() != book)
            return "\"" + button->Text() + "\" is checked but the window wears another style";
    return {};
}

bool labelTextIsExplained(const TForm1& f) {
    const std::string& text = f.Label1->Text();
    if (text == f.Edit1->Text()) return true;
    // The progress text is built from the bar's present value, so a label left over from an
    // earlier value is not accepted.
    std::vector<std::string> possible = {
        "This is a label",      "Hello World!",           "CheckBox1 is checked", "CheckBox1 is unchecked",
        "CheckBox2 is checked", "CheckBox2 is unchecked",
        "Value = " + plat::FloatToStr(static_cast<double>(f.ProgressBar1->Value())),
    };
    for (const plat::TRadioButton* b : {f.RadioButton1, f.RadioButton2, f.RadioButton3})
        possible.push_back(b->Text() + " is checked");
    for (const plat::TListBoxItem* item :
         {f.ListBoxItem1, f.ListBoxItem2, f.ListBoxItem3, f.ListBoxItem4, f.ListBoxItem5, f.ListBoxItem6})
        possible.push_back(item->Text());
    for (const plat::TMenuItem* item : {f.MenuItem1, f.MenuItem2, f.MenuItem3, f.MenuItem4, f.MenuItem5, f.MenuItem6,
                                        f.MenuItem7, f.MenuItem8, f.MenuItem9})
        possible.push_back(item->Text());
    for (const plat::TSpeedButton* b : {f.SpeedButton1, f.SpeedButton2}) {
        possible.push_back(b->Text());
        possible.push_back(b->Text() + " (Pressed)");
    }
    for (const std::string& p : possible)
        if (text == p) return true;
    return false;
}

}  // namespace

std::string checkShowcase(const showcase::testing::ShowcaseDriver& driver) {
    const TForm1& f = driver.form();
    if (std::string broken = radioGroups(f); !broken.empty()) return broken;
    if (f.ProgressBar1->Value() != f.TrackBar1->Value())
        return "the progress bar shows " + std::to_string(f.ProgressBar1->Value()) + ", the track bar " +
               std::to_string(f.TrackBar1->Value());
    const float sx = f.Panel1->Scale()->X(), sy = f.Panel1->Scale()->Y();
    // Compares bits, not values: two NaNs of one pattern pass, though != would report them, while
    // 0.0 against -0.0 fails, though != calls them equal.
    if (std::bit_cast<std::uint32_t>(sx) != std::bit_cast<std::uint32_t>(sy))
        return "the panel's scale is " + std::to_string(sx) + " by " + std::to_string(sy);
    if (!labelTextIsExplained(f)) return "the label shows \"" + f.Label1->Text() + "\", which no handler writes";
    if (plat::Application->InModalBox()) return "a message box is still open";
    for (const std::string& m : driver.messages())
        if (m != "Hello") return "a message box said \"" + m + "\"";
    // The menu bar keeps one opaque look whatever the style: a frame that failed, or that
    // missed part of the window after a resize, leaves a gap in it.
    int width = 0, height = 0;
    driver.host().clientSize(driver.window(), width, height);
    const auto& frame = driver.host().frame(driver.window());
    const int menuRow = static_cast<int>(driver.menuHeight() / 2);
    // A window without width, or too low to reach this row, has no pixel to read and is skipped.
    // At width 800 the columns are 0, 400 and 799; at width 1 all three are 0.
    if (width > 0 && menuRow < height)
        for (int x : {0, width / 2, width - 1})
            if ((frame.pixel(x, menuRow) >> 24) != 0xFF)
                return "the menu bar is not drawn at x = " + std::to_string(x) + " of a " + std::to_string(width) +
                       " x " + std::to_string(height) + " frame";
    return {};
}

}  // namespace fuzzing
