#pragma once
// What must hold in the showcase window whatever a user does to it.

#include <string>

namespace showcase::testing {
class ShowcaseDriver;
}

namespace fuzzing {

// Empty when every rule holds; otherwise the first broken one, said plainly:
// - exactly one radio button of each group is checked, and the window wears the style of
//   the checked style button;
// - the progress bar shows the track bar's value;
// - the panel is zoomed alike on both axes;
// - the label shows a text some handler writes, or the edit box's text;
// - no message box is left open, and every one shown said "Hello" (anything else is an
//   error that escaped a handler);
// - the last frame shows the menu bar across the whole width.
std::string checkShowcase(const showcase::testing::ShowcaseDriver& driver);

}  // namespace fuzzing
