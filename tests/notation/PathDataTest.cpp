// Stored path payloads in both record sizes, and payloads that are not paths.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "plat/core/Notation.h"
#include "plat/core/PathData.h"

namespace {

using plat::notation::decodePathData;
using plat::notation::PathPoint;

// Builds a payload byte by byte: a 32-bit count first, then the records. The calls chain, and
// nothing checks that the count matches the records, which is what lets the tests write broken
// payloads.
class Payload {
public:
    Payload& count(std::uint32_t n) { return put32(n); }

    // A 12-byte record; `kindField` is the whole 32-bit field holding the kind.
    Payload& wide(std::uint32_t kindField, float x, float y) {
        return put32(kindField).put32(std::bit_cast<std::uint32_t>(x)).put32(std::bit_cast<std::uint32_t>(y));
    }

    // A 9-byte record: one byte of kind and two 4-byte floats with no padding between them.
    Payload& narrow(std::uint8_t kind, float x, float y) {
        bytes_.push_back(kind);
        return put32(std::bit_cast<std::uint32_t>(x)).put32(std::bit_cast<std::uint32_t>(y));
    }

    Payload& raw(std::uint8_t byte) {
        bytes_.push_back(byte);
        return *this;
    }

    // A reference into the builder; on a temporary Payload it lasts until the end of the full
    // expression.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    // Low byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
    Payload& put32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }

    std::vector<std::uint8_t> bytes_;
};

// Holds each kind of point. One curve takes three CurveTo points in a row, and Close still carries
// a pair of coordinates, here zeros.
const std::vector<PathPoint> kFigure = {
    {PathPoint::MoveTo, 0.0f, 0.0f},    {PathPoint::LineTo, 10.5f, 0.0f},  {PathPoint::CurveTo, 12.0f, 1.0f},
    {PathPoint::CurveTo, 12.0f, 3.0f},  {PathPoint::CurveTo, 10.5f, 4.0f}, {PathPoint::LineTo, -1.25f, 4.0f},
    {PathPoint::Close, 0.0f, 0.0f},
};

TEST(PathData, WideRecordsDecode) {
    Payload payload;
    payload.count(static_cast<std::uint32_t>(kFigure.size()));
    for (const PathPoint& p : kFigure) payload.wide(p.kind, p.x, p.y);
    EXPECT_EQ(decodePathData(payload.bytes()), kFigure);
}

// Nothing in the payload names the record size; the length tells it. For these seven points, wide
// records take 4 + 7 * 12 = 88 bytes and narrow ones 4 + 7 * 9 = 67.
TEST(PathData, NarrowRecordsDecodeWhenTheLengthFitsNineBytesAPoint) {
    Payload payload;
    payload.count(static_cast<std::uint32_t>(kFigure.size()));
    for (const PathPoint& p : kFigure) payload.narrow(p.kind, p.x, p.y);
    EXPECT_EQ(decodePathData(payload.bytes()), kFigure);
}

// The upper three bytes are filler and must be ignored: 0xCDCDCD00 is kind 0 and 0xFFFFFF01 is
// kind 1.
TEST(PathData, OnlyTheLowByteOfAWideKindFieldCounts) {
    Payload payload;
    payload.count(2).wide(0xCDCDCD00u, 1.0f, 2.0f).wide(0xFFFFFF01u, 3.0f, 4.0f);
    const std::vector<PathPoint> expected = {{PathPoint::MoveTo, 1.0f, 2.0f}, {PathPoint::LineTo, 3.0f, 4.0f}};
    EXPECT_EQ(decodePathData(payload.bytes()), expected);
}

TEST(PathData, AnEmptyPathIsAPathWithoutPoints) {
    // A count of zero gives an empty list, which is different from the nullopt for a payload that
    // is no path.
    const auto points = decodePathData(Payload().count(0).bytes());
    ASSERT_TRUE(points.has_value());
    EXPECT_TRUE(points->empty());
}

TEST(PathData, PayloadsThatAreNotPathsAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Payload payload;
    };
    // Each case breaks one rule. A count of 2 calls for 28 or 22 bytes, so one wide record, 16
    // bytes in all, is refused. The count 0xFFFFFFFF times a record size does not fit in 32 bits,
    // so a length check must not wrap. Four CurveTo points make one whole curve and a stray point.
    const Case cases[] = {
        {"empty", Payload()},
        {"count cut short", Payload().raw(1).raw(0).raw(0)},
        {"fewer records than counted", Payload().count(2).wide(0, 1, 1)},
        {"more records than counted", Payload().count(1).wide(0, 1, 1).wide(1, 2, 2)},
        {"a length fitting neither record size", Payload().count(1).wide(0, 1, 1).raw(0)},
        {"a count far beyond the payload", Payload().count(0xFFFFFFFFu).wide(0, 1, 1)},
        {"an unknown kind", Payload().count(2).wide(0, 1, 1).wide(4, 2, 2)},
        {"an unknown narrow kind", Payload().count(1).narrow(9, 1, 1)},
        {"a curve of two points", Payload().count(4).wide(0, 0, 0).wide(2, 1, 1).wide(2, 2, 2).wide(1, 3, 3)},
        {"a curve cut at the end", Payload().count(5).wide(0, 0, 0).wide(2, 1, 1).wide(2, 2, 2).wide(2, 3, 3).wide(2, 4, 4)},
        {"a coordinate that is not a number", Payload().count(1).wide(0, nan, 1)},
        {"an infinite coordinate", Payload().count(1).narrow(1, 1, infinity)},
    };
    for (const Case& c : cases) EXPECT_EQ(decodePathData(c.payload.bytes()), std::nullopt) << c.what;
}

TEST(PathData, APathReadFromATextDecodes) {
    std::ifstream in(std::filesystem::path(NOTATION_CORPUS_DIR) / "style_sample.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Kept in a named string because the tree refers to this text for as long as it is used.
    const std::string source = text.str();
    const auto result = plat::notation::read(source);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const auto& root = result.document().root;
    ASSERT_FALSE(root.children.empty());
    ASSERT_FALSE(root.children[0].children.empty());
    const auto& path = root.children[0].children[0];
    ASSERT_EQ(path.className, "TPath");
    const auto* data = path.property("Data.Path");
    ASSERT_NE(data, nullptr);
    const std::vector<PathPoint> expected = {{PathPoint::MoveTo, 4.0f, 5.0f}, {PathPoint::LineTo, 8.0f, 6.0f}};
    EXPECT_EQ(decodePathData(data->value.bytes), expected);
}

}  // namespace
