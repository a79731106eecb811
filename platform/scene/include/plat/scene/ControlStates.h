#pragma once
// The states a style's triggers react to, one bit each in a control's state value. A
// control has a state once it has raised it (or declared it); a trigger naming a state the
// control does not have never holds.

#include <cstdint>
#include <optional>
#include <string_view>

namespace plat {

enum class ControlState : std::uint8_t {
    MouseOver,
    Pressed,
    Focused,
    Selected,
    Checked,
    Expanded,
    Open,
    DragOver,
    Visible,
    DropDown,
    Enabled,
};
inline constexpr int kControlStateCount = 11;

using StateBits = std::uint32_t;

constexpr StateBits stateBit(ControlState s) { return StateBits{1} << static_cast<unsigned>(s); }

// The name triggers use ("IsMouseOver"); letter case is ignored when reading one.
std::string_view stateName(ControlState s);
std::optional<ControlState> stateNamed(std::string_view name);

}  // namespace plat
