#pragma once
// Character classes of the notation. ASCII only, independent of the locale.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plat::notation::detail {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Names are scanned on every line, so their classes are one table look-up.
enum CharClass : std::uint8_t { kNameStart = 1, kNameChar = 2 };

inline constexpr std::array<std::uint8_t, 256> kCharClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        classes[static_cast<std::size_t>(c)] =
            static_cast<std::uint8_t>((letter ? kNameStart : 0) | (letter || digit ? kNameChar : 0));
    }
    return classes;
}();

constexpr bool isNameStart(char c) {
    return kCharClasses[static_cast<unsigned char>(c)] & kNameStart;
}

constexpr bool isNameChar(char c) {
    return kCharClasses[static_cast<unsigned char>(c)] & kNameChar;
}

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Length of the name (letters, digits, "_", not starting with a digit) at `from`; 0 if none.
constexpr std::size_t nameLength(std::string_view text, std::size_t from) {
    if (from >= text.size() || !isNameStart(text[from])) return 0;
    std::size_t end = from + 1;
    while (end < text.size() && isNameChar(text[end])) ++end;
    return end - from;
}

// Length of a dotted path of names ("Fill.Gradient.Points") at `from`; 0 if none. A dot
// must be followed by another name.
constexpr std::size_t dottedNameLength(std::string_view text, std::size_t from) {
    std::size_t length = nameLength(text, from);
    if (length == 0) return 0;
    for (;;) {
        const std::size_t dot = from + length;
        if (dot >= text.size() || text[dot] != '.') return length;
        const std::size_t next = nameLength(text, dot + 1);
        if (next == 0) return 0;
        length += 1 + next;
    }
}

constexpr std::size_t skipBlanks(std::string_view text, std::size_t from) {
    while (from < text.size() && isBlank(text[from])) ++from;
    return from;
}

}  // namespace plat::notation::detail
