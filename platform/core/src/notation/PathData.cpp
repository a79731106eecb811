/*
 * Decodes a binary path payload into points, or returns nullopt at the first inconsistency. A
 * four-byte count is followed by that many records of one fixed size, and the payload length alone
 * decides between two record layouts. Each record is then checked for its kind, finite coordinates
 * and curve grouping before it is kept, so no partial list is ever returned.
 */
#include "plat/core/PathData.h"

#include <bit>
#include <cmath>

namespace plat::notation {

namespace {

constexpr std::size_t kCountSize = 4;
constexpr std::size_t kWideRecord = 12;
constexpr std::size_t kNarrowRecord = 9;

std::uint32_t readUint32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

float readFloat(const std::uint8_t* bytes) {
    return std::bit_cast<float>(readUint32(bytes));
}

}  // namespace

std::optional<std::vector<PathPoint>> decodePathData(std::span<const std::uint8_t> payload) {
    if (payload.size() < kCountSize) return std::nullopt;
    const std::uint64_t count = readUint32(payload.data());
    const std::uint64_t records = payload.size() - kCountSize;

    // With a count of 3, 36 bytes of records mean wide and 27 mean narrow. Both sizes fit only for
    // a count of 0, which yields an empty list. The 64-bit product of a 32-bit count cannot wrap.
    std::size_t recordSize = 0;
    if (records == count * kWideRecord) recordSize = kWideRecord;
    else if (records == count * kNarrowRecord) recordSize = kNarrowRecord;
    else return std::nullopt;
    // In the wide form only the low byte of the kind field counts: writers that store
    // the kind as a byte leave whatever was in memory in the three bytes after it.
    const std::size_t coordinates = recordSize == kWideRecord ? 4 : 1;

    std::vector<PathPoint> points;
    // Safe to reserve only after the length check: the count is now bounded by the payload's real
    // size.
    points.reserve(static_cast<std::size_t>(count));
    std::size_t curveRun = 0;
    for (const std::uint8_t* record = payload.data() + kCountSize; record != payload.data() + payload.size();
         record += recordSize) {
        const std::uint8_t kind = record[0];
        if (kind > PathPoint::Close) return std::nullopt;
        const float x = readFloat(record + coordinates);
        const float y = readFloat(record + coordinates + 4);
        if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;

        if (kind == PathPoint::CurveTo) {
            ++curveRun;
        } else {
            // Curve points come in threes, so a run of 6 passes and a run of 4 is refused.
            if (curveRun % 3 != 0) return std::nullopt;
            curveRun = 0;
        }
        points.push_back({static_cast<PathPoint::Kind>(kind), x, y});
    }
    // A run that reaches the end of the payload has no following record to trigger the check in
    // the loop.
    if (curveRun % 3 != 0) return std::nullopt;
    return points;
}

}  // namespace plat::notation
