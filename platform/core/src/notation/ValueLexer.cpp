#include "ValueLexer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "Arena.h"
#include "Characters.h"
#include "ReadFailure.h"
#include "StringLiteral.h"
#include "plat/core/Notation.h"

namespace plat::notation::detail {

namespace {

[[noreturn]] void failValue(std::string_view text, int line) {
    fail(line, "cannot read the value " + quoteText(text));
}

std::uint64_t wordAt(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}

// Eight characters, all of them digits: each byte 0x30 to 0x39, so that its high half is
// 3 and stays 3 with 6 added.
bool allDigits(std::uint64_t word) {
    constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ULL, kThrees = 0x3030303030303030ULL;
    return (word & kHigh) == kThrees && ((word + 0x0606060606060606ULL) & kHigh) == kThrees;
}

// Eight at a time: the texts write eighteen decimals to every number.
std::size_t skipDigits(std::string_view text, std::size_t from) {
    while (text.size() - from >= 8 && allDigits(wordAt(text.data() + from))) from += 8;
    while (from < text.size() && isDigit(text[from])) ++from;
    return from;
}

// "-12.25" with at most 15 digits: the digits as an integer and the power of ten are both
// exact doubles, so one division rounds to the nearest double, as the full converter would.
bool shortDecimal(const char* first, const char* last, double& number) {
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = *first == '-';
    if (negative) ++first;
    std::uint64_t digits = 0;
    int count = 0;
    int fraction = -1;
    for (const char* at = first; at < last; ++at) {
        if (*at == '.') {
            fraction = 0;
            continue;
        }
        if (++count > 15) return false;
        digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
        if (fraction >= 0) ++fraction;
    }
    // Without a fraction the digits are the value: no division, which costs as much as the rest.
    const double magnitude =
        fraction <= 0 ? static_cast<double>(digits) : static_cast<double>(digits) / kPowersOfTen[fraction];
    number = negative ? -magnitude : magnitude;
    return true;
}

// "-12", "33.000000000000000000", "1.5E-5": an integer unless it has a fraction or an
// exponent. Both are converted by from_chars, so the decimal point is always ".".
std::size_t lexNumber(std::string_view text, int line, Value& value) {
    std::size_t end = text[0] == '-' ? 1 : 0;
    const std::size_t digits = end;
    end = skipDigits(text, end);
    if (end == digits) failValue(text, line);

    bool integral = true;
    bool exponent = false;
    const std::size_t point = end;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = end + 1;
        end = skipDigits(text, fraction);
        if (end == fraction) failValue(text, line);
        integral = false;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t digitsFrom = end + 1;
        if (digitsFrom < text.size() && (text[digitsFrom] == '+' || text[digitsFrom] == '-')) ++digitsFrom;
        end = skipDigits(text, digitsFrom);
        if (end == digitsFrom) failValue(text, line);
        integral = false;
        exponent = true;
    }

    value.text = text.substr(0, end);
    const char* first = text.data();
    const char* last = first + end;
    if (integral) {
        value.kind = ValueKind::Integer;
        const auto [ptr, error] = std::from_chars(first, last, value.integer);
        if (error != std::errc{} || ptr != last) fail(line, "integer " + quoteText(value.text) + " is out of range");
        value.number = static_cast<double>(value.integer);
    } else {
        value.kind = ValueKind::Number;
        // The texts write 18 decimals, mostly zeros; without the zeros (and a point with
        // nothing after it) the digits fit the converter's fast path, and the value is the same.
        if (!exponent) {
            const char* fractionStart = first + point + 1;
            constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
            while (last - fractionStart >= 8 && wordAt(last - 8) == kZeros) last -= 8;
            while (last > fractionStart && last[-1] == '0') --last;
            if (last == fractionStart) --last;
        }
        if (!exponent && shortDecimal(first, last, value.number)) return end;
        const auto [ptr, error] = std::from_chars(first, last, value.number);
        if (error != std::errc{} || ptr != last) fail(line, "number " + quoteText(value.text) + " is out of range");
    }
    return end;
}

// "$FF": an integer written in hexadecimal.
std::size_t lexHexInteger(std::string_view text, int line, Value& value) {
    // from_chars would take a sign; the notation has none after "$".
    if (text.size() < 2 || text[1] == '-') failValue(text, line);
    const char* first = text.data() + 1;
    const char* last = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(first, last, value.integer, 16);
    if (ptr == first) failValue(text, line);
    const std::size_t end = static_cast<std::size_t>(ptr - text.data());
    value.kind = ValueKind::Integer;
    value.text = text.substr(0, end);
    if (error != std::errc{}) fail(line, "integer " + quoteText(value.text) + " is out of range");
    value.number = static_cast<double>(value.integer);
    return end;
}

// "[sdTop, sdLeft]" or "[]".
std::size_t lexSet(std::string_view text, int line, Arena& arena, Value& value) {
    value.kind = ValueKind::Set;
    std::size_t at = skipBlanks(text, 1);
    if (at < text.size() && text[at] == ']') {
        value.text = text.substr(0, at + 1);
        return at + 1;
    }
    // Members are names and nothing else may stand between them, so the commas up to
    // the closing bracket count them; anything else is refused below.
    const std::size_t close = std::min(text.find(']', at), text.size());
    const auto commas = std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                                   text.begin() + static_cast<std::ptrdiff_t>(close), ',');
    const std::size_t capacity = 1 + static_cast<std::size_t>(commas);
    auto* members = static_cast<std::string_view*>(
        arena.allocate(capacity * sizeof(std::string_view), alignof(std::string_view)));
    std::size_t count = 0;
    for (;;) {
        const std::size_t length = nameLength(text, at);
        if (length == 0) {
            if (at >= text.size()) fail(line, "set is not closed with ']'");
            fail(line, "set member is not a name: " + quoteText(text.substr(at)));
        }
        new (members + count++) std::string_view(text.substr(at, length));
        at = skipBlanks(text, at + length);
        if (at >= text.size()) fail(line, "set is not closed with ']'");
        if (text[at] == ']') break;
        if (text[at] != ',') fail(line, "set members must be separated by ',', found " + quoteChar(text[at]));
        at = skipBlanks(text, at + 1);
    }
    value.members = {members, count};
    value.text = text.substr(0, at + 1);
    return at + 1;
}

}  // namespace

void lexScalarValue(std::string_view text, int line, Arena& arena, Value& value) {
    if (text.empty()) fail(line, "property has no value");
    const char first = text[0];
    std::size_t end = 0;
    if (first == '\'' || first == '#') {
        value.kind = ValueKind::String;
        value.text = readStringLiteral(text, end, line, arena);
    } else if (first == '-' || isDigit(first)) {
        end = lexNumber(text, line, value);
    } else if (first == '$') {
        end = lexHexInteger(text, line, value);
    } else if (first == '[') {
        end = lexSet(text, line, arena, value);
    } else {
        end = dottedNameLength(text, 0);
        if (end == 0) failValue(text, line);
        value.kind = ValueKind::Identifier;
        value.text = text.substr(0, end);
    }

    if (skipBlanks(text, end) != text.size())
        fail(line, "unexpected text after the value: " + quoteText(text.substr(end)));
}

}  // namespace plat::notation::detail
