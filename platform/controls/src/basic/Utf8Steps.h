#pragma once
// Steps over the characters of a UTF-8 text as the edit box moves its caret. A byte that
// does not start a whole sequence is a character of its own (it shows as "?"), so a run of
// such bytes is stepped a byte at a time, never taken as one huge character.

#include <cstddef>
#include <string_view>

namespace plat::utf8 {

inline bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bytes of the sequence that byte `lead` starts (1 for a byte that starts none).
inline std::size_t sequenceLength(char lead) {
    const auto c = static_cast<unsigned char>(lead);
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

// Where the character at `i` ends.
inline std::size_t next(std::string_view s, std::size_t i) {
    if (i >= s.size()) return s.size();
    const std::size_t n = sequenceLength(s[i]);
    if (n == 1 || i + n > s.size()) return i + 1;
    for (std::size_t k = 1; k < n; ++k)
        if (!isContinuation(s[i + k])) return i + 1;
    return i + n;
}

// Where the character that ends at `i` (a character's start) starts.
inline std::size_t previous(std::string_view s, std::size_t i) {
    if (i == 0) return 0;
    if (i > s.size()) return s.size();
    for (std::size_t back = 2; back <= 4 && back <= i; ++back)
        if (sequenceLength(s[i - back]) == back && next(s, i - back) == i) return i - back;
    return i - 1;
}

// The start of the character that byte `i` lies in.
inline std::size_t characterStart(std::string_view s, std::size_t i) {
    if (i >= s.size()) return s.size();
    for (std::size_t back = 1; back <= 3 && back <= i; ++back)
        if (!isContinuation(s[i - back])) return next(s, i - back) > i ? i - back : i;
    return i;
}

inline std::size_t count(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i = next(s, i)) ++n;
    return n;
}

}  // namespace plat::utf8
