#pragma once
// Decodes the stored payload of a path ("Data.Path = { ... }"): a 32-bit little-endian
// point count N, then N records of 12 bytes (a kind in the low byte of a 32-bit field, X
// and Y as 32-bit floats) or, when the payload length works out to 9 bytes a point, N
// records of 9 bytes (a one-byte kind, X, Y).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plat::notation {

struct PathPoint {
    enum Kind : std::uint8_t { MoveTo = 0, LineTo = 1, CurveTo = 2, Close = 3 };
    Kind kind = MoveTo;
    float x = 0;
    float y = 0;

    bool operator==(const PathPoint&) const = default;
};

// Null for a payload that is not a path: too short, a length that fits neither record
// size, an unknown kind, a run of curve points that is not a multiple of three, or a
// coordinate that is not finite.
std::optional<std::vector<PathPoint>> decodePathData(std::span<const std::uint8_t> payload);

}  // namespace plat::notation
