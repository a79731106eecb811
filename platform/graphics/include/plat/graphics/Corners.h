/*
 * Two sets of one-bit flags that are joined with |, narrowed with & and queried with has(), All
 * being the four single bits together (1 + 2 + 4 + 8 = 15).
 */
#pragma once
// Which corners of a rectangle are rounded, and which sides of it are stroked.

#include <cstdint>

namespace plat::gfx {

enum class Corners : std::uint8_t {
    None = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomLeft = 4,
    BottomRight = 8,
    All = 15,
};

enum class Sides : std::uint8_t {
    None = 0,
    Top = 1,
    Left = 2,
    Bottom = 4,
    Right = 8,
    All = 15,
};

constexpr Corners operator|(Corners a, Corners b) {
    return static_cast<Corners>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Corners operator&(Corners a, Corners b) {
    return static_cast<Corners>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
// True as soon as one bit is shared, not only when all of `c` is in `set`: TopLeft | TopRight (3)
// against TopRight | BottomLeft (6) leaves 2, so true. Asking for None is false.
constexpr bool has(Corners set, Corners c) { return (set & c) != Corners::None; }

constexpr Sides operator|(Sides a, Sides b) {
    return static_cast<Sides>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Sides operator&(Sides a, Sides b) {
    return static_cast<Sides>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr bool has(Sides set, Sides s) { return (set & s) != Sides::None; }

}  // namespace plat::gfx
