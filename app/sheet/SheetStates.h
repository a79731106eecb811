#pragma once
// The states a look must be seen in, each brought about on the window from rest as a user
// would, and undone again so the next starts from rest.

#include <functional>
#include <string>
#include <vector>

namespace showcase {

class SheetWindow;

struct SheetState {
    std::string label;
    std::function<void(SheetWindow&)> show, undo;
};

// In the order the sheet shows them: at rest, hover, pressed, focused, checked, selected,
// the drop-down open, the list scrolled, the panel turned and zoomed.
std::vector<SheetState> sheetStates();

}  // namespace showcase
