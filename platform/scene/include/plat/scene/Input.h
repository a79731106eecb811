#pragma once
// Input as controls receive it: pointer positions in the control's own coordinates.

#include <cstdint>

#include "plat/core/EnumInfo.h"
#include "plat/core/Events.h"

namespace plat {

enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

// Key codes by meaning; characters typed arrive as KeyChar.
using TKey = std::uint16_t;
namespace vk {
inline constexpr TKey None = 0, Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Prior = 33, Next = 34,
                      End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
                      F4 = 115, F10 = 121, Shift = 16, Control = 17, Menu = 18,
                      Apps = 93;  // the context menu key
}  // namespace vk

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, float, float>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, float, float>;
using TKeyEvent = TEvent<TObject*, TKey&, char32_t&, TShiftState>;

enum class TInteractiveGesture : std::uint8_t { igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap, igLongTap, igDoubleTap };
PLAT_ENUM_NAMES(TInteractiveGesture, "igZoom", "igPan", "igRotate", "igTwoFingerTap", "igPressAndTap", "igLongTap",
                "igDoubleTap");
using TInteractiveGestures = TSet<TInteractiveGesture>;

}  // namespace plat
