// Each value notation on a property line, and the values that cannot be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "plat/core/Notation.h"

namespace {

using plat::notation::read;
using plat::notation::ReadResult;
using plat::notation::Value;
using plat::notation::ValueKind;

// Reads one property "Value = <value text>" inside an object; keeps the text alive for
// the views in the tree.
class NotationValue : public testing::Test {
protected:
    const ReadResult& readValue(const std::string& valueText) {
        text_ = "object TText\n  Value = " + valueText + "\nend\n";
        result_.emplace(read(text_));
        return *result_;
    }

    // For values expected to read. A refused text is recorded as a failure and an empty value is
    // returned, so that a loop over many cases goes on to the next. As with readValue, the
    // reference lasts until the next call.
    const Value& value(const std::string& valueText) {
        const ReadResult& result = readValue(valueText);
        if (!result.ok()) ADD_FAILURE() << valueText << ": " << result.error().describe();
        // Static, because the function returns a reference to it.
        static const Value kNone{};
        if (!result.ok()) return kNone;
        // Exactly one property shows that the value was not split and that nothing after it was
        // taken for another property.
        EXPECT_EQ(result.document().root.properties.size(), 1u);
        return result.document().root.properties[0].value;
    }

private:
    // Declared before the result so that it is destroyed after it, as the result holds views into
    // this text.
    std::string text_;
    std::optional<ReadResult> result_;
};

struct WordCase {
    const char* written;
    ValueKind kind;
    const char* text;
};

// Identifiers come back unchanged, while strings come back decoded. Two quotes inside a string
// give one, and character codes join the quoted parts they touch.
TEST_F(NotationValue, WordsKeepTheirTextAsWritten) {
    // Codes become UTF-8: #233 gives the bytes C3 A9, and #$41 is hexadecimal for A. The codes
    // 55357 and 56832 are a surrogate pair, D83D and DE00, which combine into the one character
    // U+1F600 in four bytes. UTF-8 already present in the text passes through as it is.
    const WordCase cases[] = {
        {"alClient", ValueKind::Identifier, "alClient"},
        {"claWhite", ValueKind::Identifier, "claWhite"},
        {"x700AA1F5", ValueKind::Identifier, "x700AA1F5"},
        {"GestureManager1", ValueKind::Identifier, "GestureManager1"},
        {"Form1.Panel1", ValueKind::Identifier, "Form1.Panel1"},
        {"_private", ValueKind::Identifier, "_private"},
        {"'buttonstyle'", ValueKind::String, "buttonstyle"},
        {"''", ValueKind::String, ""},
        {"'It''s'", ValueKind::String, "It's"},
        {"''''", ValueKind::String, "'"},
        {"'a'#13#10'b'", ValueKind::String, "a\r\nb"},
        {"#39", ValueKind::String, "'"},
        {"#$41#$62", ValueKind::String, "Ab"},
        {"'caf'#233", ValueKind::String, "caf\xC3\xA9"},
        {"#8364' sign'", ValueKind::String, "\xE2\x82\xAC sign"},
        {"#55357#56832", ValueKind::String, "\xF0\x9F\x98\x80"},
        {"'IsMouseOver=true;IsPressed=false'", ValueKind::String, "IsMouseOver=true;IsPressed=false"},
        {"'  padded  '", ValueKind::String, "  padded  "},
        {"'a = [b] {c} <d>'", ValueKind::String, "a = [b] {c} <d>"},
        {"'caf\xC3\xA9'", ValueKind::String, "caf\xC3\xA9"},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.written);
        const Value& v = value(c.written);
        EXPECT_EQ(v.kind, c.kind);
        EXPECT_EQ(v.text, c.text);
    }
}

// There is no kind for booleans: they are identifiers that happen to spell true or false. The
// quoted 'True' is a string and does not count.
TEST_F(NotationValue, BooleansAreIdentifiersInAnyCase) {
    EXPECT_TRUE(value("True").isBoolean());
    EXPECT_TRUE(value("True").boolean());
    EXPECT_TRUE(value("false").isBoolean());
    EXPECT_FALSE(value("False").boolean());
    EXPECT_FALSE(value("alClient").isBoolean());
    EXPECT_FALSE(value("'True'").isBoolean());
}

// The integer column is compared for integers alone, so the rows for other numbers leave it at 0.
struct NumberCase {
    const char* written;
    ValueKind kind;
    double number;
    std::int64_t integer;
};

TEST_F(NotationValue, NumbersAndIntegersConvertExactly) {
    // An integer fills both the integer and the double, and its text stays as written, so 007
    // keeps its zeros. INT64_MIN is listed because its magnitude is one more than the largest
    // positive value, so converting the digits first and negating afterwards would overflow.
    const NumberCase cases[] = {
        {"892.000000000000000000", ValueKind::Number, 892.0, 0},
        {"14.000000953674320000", ValueKind::Number, 14.00000095367432, 0},
        {"-2.000000000000000000", ValueKind::Number, -2.0, 0},
        {"0.200000002980232200", ValueKind::Number, 0.2000000029802322, 0},
        {"0.000100000004749745", ValueKind::Number, 0.000100000004749745, 0},
        {"-0.500000000000000000", ValueKind::Number, -0.5, 0},
        {"1.5E-5", ValueKind::Number, 1.5e-5, 0},
        {"2e3", ValueKind::Number, 2000.0, 0},
        {"1.25e+2", ValueKind::Number, 125.0, 0},
        {"1", ValueKind::Integer, 1.0, 1},
        {"-1", ValueKind::Integer, -1.0, -1},
        {"24", ValueKind::Integer, 24.0, 24},
        {"007", ValueKind::Integer, 7.0, 7},
        {"-9223372036854775808", ValueKind::Integer, -9223372036854775808.0, INT64_MIN},
        {"$FF", ValueKind::Integer, 255.0, 255},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.written);
        const Value& v = value(c.written);
        EXPECT_EQ(v.kind, c.kind);
        EXPECT_EQ(v.text, c.written);
        EXPECT_EQ(v.number, c.number);
        if (c.kind == ValueKind::Integer) {
            EXPECT_EQ(v.integer, c.integer);
        }
    }
}

// Decimals as the style texts write them (up to 18 places, mostly trailing zeros) and
// with more digits than a double holds: each must read as the full converter reads it,
// bit for bit, whatever shortcut the reader takes.
TEST_F(NotationValue, DecimalsReadAsTheFullConverterReadsThem) {
    // The seed is fixed, so a failure comes back on the next run with the same texts.
    std::mt19937_64 random(20261222);
    // Cases around the limits of a double. 9007199254740993 is 2^53 + 1, which no double holds,
    // and 4503599627370497.5 lies halfway between two doubles, so both depend on correct rounding.
    std::vector<std::string> written = {"0.1", "0.3", "-0.7", "123456789012345.0", "1234567890123456.0",
                                        "0.000000000000001", "9007199254740993.0", "1.00000005960464477539062500000001",
                                        "179769313486231570.5", "-0.0", "4503599627370497.5"};
    for (int i = 0; i < 20000; ++i) {
        std::string digits = std::to_string(random() % 100000000000000000ull);
        // Cuts the number to a random length of at least one digit, so that short decimals turn up
        // as well as 17-digit ones.
        digits.resize(1 + random() % digits.size());
        const std::size_t point = 1 + random() % digits.size();
        // The point falls after at least one digit: 12345 with the point at 2 gives 12.345. When
        // no digits are left over, a 0 follows the point, because a number ending in a bare point
        // is refused.
        std::string text = (random() % 4 == 0 ? "-" : "") + digits.substr(0, point) + "." +
                           (point < digits.size() ? digits.substr(point) : "0");
        // Pads half of the texts with zeros to 18 places; 12.345 has three and gets 15 more. The
        // min keeps the unsigned subtraction from wrapping round.
        if (random() % 2) text.append(18 - std::min<std::size_t>(18, text.size() - text.find('.') - 1), '0');
        written.push_back(text);
    }
    for (const std::string& text : written) {
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const Value& v = value(text);
        ASSERT_EQ(v.kind, ValueKind::Number) << text;
        // Compares bits, since == would accept 0.0 where -0.0 is due.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(v.number), std::bit_cast<std::uint64_t>(expected)) << text;
    }
}

// Blanks around a comma or inside empty brackets are not part of a member, and a set without
// members is valid.
TEST_F(NotationValue, SetsListTheirMembersInOrder) {
    struct SetCase {
        const char* written;
        std::vector<std::string_view> members;
    };
    const SetCase cases[] = {
        {"[sdTop, sdLeft]", {"sdTop", "sdLeft"}},
        {"[fsBold]", {"fsBold"}},
        {"[]", {}},
        {"[ ]", {}},
        {"[ssFamily,ssSize ,  ssFontColor]", {"ssFamily", "ssSize", "ssFontColor"}},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.written);
        const Value& v = value(c.written);
        EXPECT_EQ(v.kind, ValueKind::Set);
        EXPECT_EQ(std::vector<std::string_view>(v.members.begin(), v.members.end()), c.members);
    }
}

// An empty block or collection keeps its kind, so it can be told from a missing value, which is
// refused.
TEST_F(NotationValue, BinaryAndCollectionMayCloseOnTheirOwnLine) {
    const Value& empty = value("{}");
    EXPECT_EQ(empty.kind, ValueKind::Binary);
    EXPECT_TRUE(empty.bytes.empty());

    // This call replaces the text and the tree, so the checks on the empty block have to come
    // before it.
    const Value& inline_ = value("{0aFF10}");
    EXPECT_EQ(inline_.kind, ValueKind::Binary);
    EXPECT_EQ(std::vector<std::uint8_t>(inline_.bytes.begin(), inline_.bytes.end()),
              (std::vector<std::uint8_t>{0x0A, 0xFF, 0x10}));

    const Value& none = value("<>");
    EXPECT_EQ(none.kind, ValueKind::Collection);
    EXPECT_TRUE(none.items.empty());
}

// The fault is a fragment that must occur in the message, so the rest of the wording is free to
// change.
struct BadValue {
    const char* written;
    const char* fault;
};

TEST_F(NotationValue, UnreadableValuesRefuseTheTextAtTheirLine) {
    // A decimal needs digits on both sides of its point and after its exponent sign. In 'a'' the
    // last two quotes count as one quote inside the string, which then has no end. 1114112 is
    // 0x110000, one past the last Unicode code point, and surrogate halves are refused alone or in
    // the wrong order.
    const BadValue cases[] = {
        {"", "has no value"},
        {"12px", "unexpected text after the value: 'px'"},
        {"1.5.3", "unexpected text after the value"},
        {"-", "cannot read the value '-'"},
        {"1.", "cannot read the value"},
        {".5", "cannot read the value"},
        {"1e", "cannot read the value"},
        {"1.5E+", "cannot read the value"},
        {"$", "cannot read the value"},
        {"$-5", "cannot read the value"},
        {"$G1", "cannot read the value"},
        {"99999999999999999999", "integer '99999999999999999999' is out of range"},
        {"1e999", "number '1e999' is out of range"},
        {"@home", "cannot read the value '@home'"},
        {"Form1.", "cannot read the value"},
        {"'abc", "string is not terminated"},
        {"'a''", "string is not terminated"},
        {"'a'#", "not followed by a character code"},
        {"#1114112", "character code #1114112 is out of range"},
        {"#55357", "half of a surrogate pair"},
        {"#56832#55357", "half of a surrogate pair"},
        {"'a' 'b'", "unexpected text after the value"},
        {"'a' + 'b'", "unexpected text after the value"},
        {"[sdTop, sdLeft", "set is not closed"},
        {"[sdTop sdLeft]", "separated by ','"},
        {"[sdTop, 1]", "set member is not a name"},
        {"[,]", "set member is not a name"},
        {"[sdTop,]", "set member is not a name"},
        {"[a] b", "unexpected text after the value"},
        {"<a>", "cannot read the value"},
        {"< item", "cannot read the value"},
        {"(1 2)", "cannot read the value"},
    };
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.written);
        // Uses readValue because value would record the expected refusal as a test failure.
        const ReadResult& result = readValue(c.written);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().line, 2);
        EXPECT_NE(result.error().message.find(c.fault), std::string::npos) << result.error().message;
    }
}

}  // namespace
