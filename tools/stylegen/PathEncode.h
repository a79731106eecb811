#pragma once
// Path outlines ("M 1 5 L 4 8 Z", moves, lines, cubic curves and closes) in the stored
// binary form of a path: a little-endian point count, then 12 bytes a point (the kind in
// the low byte of a 32-bit field, X and Y as 32-bit floats).

#include <cstdint>
#include <string_view>
#include <vector>

namespace stylegen {

std::vector<std::uint8_t> encodePath(std::string_view outline);

}  // namespace stylegen
