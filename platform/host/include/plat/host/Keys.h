#pragma once
#include <cstdint>

namespace plat::host {

// Keys by their meaning, independent of the keyboard layout. Characters typed arrive
// separately, as TextInput events.
enum class Key : std::uint16_t {
    Unknown,
    Enter, Escape, Tab, Space, Backspace, Delete, Insert,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Shift, Control, Alt, Super, Menu,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Other,
};

using Modifiers = std::uint16_t;
inline constexpr Modifiers kShift = 1 << 0;
inline constexpr Modifiers kControl = 1 << 1;
inline constexpr Modifiers kAlt = 1 << 2;
inline constexpr Modifiers kSuper = 1 << 3;
// Mouse buttons held, for the shift state of pointer events.
inline constexpr Modifiers kLeftButton = 1 << 8;
inline constexpr Modifiers kRightButton = 1 << 9;
inline constexpr Modifiers kMiddleButton = 1 << 10;
inline constexpr Modifiers kPen = 1 << 11;
inline constexpr Modifiers kTouch = 1 << 12;

}  // namespace plat::host
