/*
 * Translates between control states and their names through one table indexed by the enum's value,
 * so the table must keep the enum's order.
 */
#include "plat/scene/ControlStates.h"

#include <array>

#include "plat/core/ClassInfo.h"

namespace plat {

namespace {
constexpr std::array<std::string_view, kControlStateCount> kNames = {
    "IsMouseOver", "IsPressed", "IsFocused", "IsSelected", "IsChecked", "IsExpanded",
    "IsOpen",      "IsDragOver", "IsVisible", "IsDropDown", "IsEnabled",
};
static_assert(static_cast<int>(ControlState::Enabled) + 1 == kControlStateCount, "one name per state");
}  // namespace

std::string_view stateName(ControlState s) { return kNames[static_cast<std::size_t>(s)]; }

// ASCII case is ignored, so "ispressed" finds the entry "IsPressed"; an unknown name gives
// nullopt.
std::optional<ControlState> stateNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (equalsIgnoringAsciiCase(kNames[i], name)) return static_cast<ControlState>(i);
    return std::nullopt;
}

}  // namespace plat
