/*
 * Checks the conversion between colour texts and AARRGGBB values, and the arithmetic on those
 * values. The reader takes a "cla" name in any case, or an x with exactly eight hexadecimal
 * digits, and gives no value for the malformed texts listed here. The writer is checked against
 * the reader: what it writes must be read back as the same colour. The arithmetic tests fix the
 * details that callers depend on, namely rounding to nearest, clamping of factors, and NaN
 * counting as zero.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "plat/graphics/Color.h"
#include "plat/graphics/NamedColors.h"

using namespace plat::gfx;

namespace {

struct ParseCase {
    const char* text;
    // An empty optional means refused. It must stay distinct from 0, which is the valid colour of
    // claNull.
    std::optional<AlphaColor> expected;
};

class ParseColorTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseColorTest, GivesTheColourOrNothing) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(parseColor(c.text), c.expected) << "input: \"" << c.text << "\"";
}

// The refused texts are mostly one step away from a valid one: spaces are not trimmed, the prefix
// is required, seven or nine digits are wrong, and a sign is no digit even though general number
// parsers accept it.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ParseColorTest,
    ::testing::Values(
        // names as the style texts write them, any case
        ParseCase{"claWhite", 0xFFFFFFFFu}, ParseCase{"claBlack", 0xFF000000u}, ParseCase{"claNull", 0x00000000u},
        ParseCase{"claGray", 0xFF808080u}, ParseCase{"claRed", 0xFFFF0000u}, ParseCase{"claSilver", 0xFFC0C0C0u},
        ParseCase{"claDarkgray", 0xFFA9A9A9u}, ParseCase{"CLAWHITE", 0xFFFFFFFFu},
        ParseCase{"claaliceblue", 0xFFF0F8FFu},
        // hexadecimal AARRGGBB
        ParseCase{"x700AA1F5", 0x700AA1F5u}, ParseCase{"xff6bd2ee", 0xFF6BD2EEu}, ParseCase{"x00000000", 0u},
        // refused
        ParseCase{"", std::nullopt}, ParseCase{"cla", std::nullopt}, ParseCase{"White", std::nullopt},
        ParseCase{"claNoSuchColour", std::nullopt}, ParseCase{" claWhite", std::nullopt},
        ParseCase{"claWhite ", std::nullopt}, ParseCase{"x700AA1F", std::nullopt},
        ParseCase{"x700AA1F5F", std::nullopt}, ParseCase{"x700AA1G5", std::nullopt},
        ParseCase{"#FF000000", std::nullopt}, ParseCase{"0xFF000000", std::nullopt},
        ParseCase{"x-7000000", std::nullopt}));

TEST(NamedColorTable, EveryNameIsUniqueAndParsesBackToItsColour) {
    std::set<std::string> seen;
    for (const NamedColor& entry : kNamedColors) {
        std::string lower(entry.name);
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // Reading ignores case, so two names that differ only in case would be ambiguous. Names
        // are folded before the check; shared colours are not tested.
        EXPECT_TRUE(seen.insert(lower).second) << "duplicate name " << entry.name;
        EXPECT_EQ(parseColor("cla" + std::string(entry.name)), entry.color) << entry.name;
    }
}

TEST(FormatColor, WritesNamesWhereTheTableHasThemAndHexOtherwise) {
    // The spelling comes from the table, so "claDarkgray" is read but "claDarkGray" is written.
    EXPECT_EQ(formatColor(0xFFA9A9A9u), "claDarkGray");
    EXPECT_EQ(formatColor(0x00000000u), "claNull");
    EXPECT_EQ(formatColor(0x700AA1F5u), "x700AA1F5");
    for (AlphaColor c : {0xFFFFFFFFu, 0x12345678u, 0x80FF0000u}) EXPECT_EQ(parseColor(formatColor(c)), c);
}

TEST(ColorArithmetic, OpacityScalesOnlyAlphaAndIsClamped) {
    // 255 * 0.5 = 127.5 is rounded up to 0x80. Factors above 1 count as 1, so opacity can never
    // make a colour more opaque.
    EXPECT_EQ(withOpacity(0xFF102030u, 0.5f), 0x80102030u);
    EXPECT_EQ(withOpacity(0x80102030u, 2.0f), 0x80102030u);
    EXPECT_EQ(withOpacity(0xFF102030u, -1.0f), 0x00102030u);
    EXPECT_EQ(withOpacity(0xFF102030u, std::nanf("")), 0x00102030u);
}

TEST(ColorArithmetic, InterpolationRunsChannelByChannel) {
    EXPECT_EQ(interpolateColor(0xFF000000u, 0xFFFFFFFFu, 0.5f), 0xFF808080u);
    // Alpha is interpolated like the other channels, and both ends must come out exactly. A
    // position past 1 stays at the second colour.
    EXPECT_EQ(interpolateColor(0x00FF0000u, 0xFF0000FFu, 0.0f), 0x00FF0000u);
    EXPECT_EQ(interpolateColor(0x00FF0000u, 0xFF0000FFu, 1.0f), 0xFF0000FFu);
    EXPECT_EQ(interpolateColor(0x00FF0000u, 0xFF0000FFu, 7.0f), 0xFF0000FFu);
}

TEST(ColorArithmetic, PremultiplyingScalesChannelsByAlpha) {
    // At alpha 128 the channel 0x80 becomes 128 * 128 / 255, about 64 or 0x40. The way back gives
    // 64 * 255 / 128 = 127.5, rounded to 0x80 again.
    EXPECT_EQ(premultiply(0x80FF8000u), 0x80804000u);
    // With alpha 0 the channels are lost, so the reverse can only give 0.
    EXPECT_EQ(premultiply(0x00FFFFFFu), 0u);
    EXPECT_EQ(unpremultiply(0x80804000u), 0x80FF8000u);
    EXPECT_EQ(unpremultiply(0u), 0u);
    // A pixel Cairo never writes (channel above alpha) still gives a valid colour.
    EXPECT_EQ(unpremultiply(0x10FF0000u), 0x10FF0000u);
    // The round trip is demanded for opaque colours only; at a low alpha several channel values
    // fall together and cannot be told apart again.
    for (AlphaColor c : {0xFF123456u, 0xFFFFFFFFu, 0xFF000000u}) EXPECT_EQ(unpremultiply(premultiply(c)), c);
}

}  // namespace
