/*
 * Finds word boundaries by sorting characters into words, spaces and marks and running over
 * neighbours of one kind. Positions move by whole characters through the utf8 steps, so a start
 * offset on a character boundary gives results on boundaries too.
 */
#include "EditWords.h"

#include "Utf8Steps.h"

namespace plat::words {

namespace {

enum class Kind { Word, Space, Mark };

char32_t decode(std::string_view s, std::size_t at, std::size_t end) {
    const auto lead = static_cast<unsigned char>(s[at]);
    const std::size_t n = end - at;
    if (n == 1) return lead;
    // The shift strips the length bits of the lead byte: for C3 A9, n is 2, the mask is 0x1F and 3
    // is left; adding the six bits 0x29 gives 0xE9.
    char32_t c = lead & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
    return c;
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// General punctuation, and the CJK symbols and full-width marks, part words as ASCII's do.
bool isMark(char32_t c) {
    if (c < 0x80) return !(c >= U'0' && c <= U'9') && !(c >= U'a' && c <= U'z') && !(c >= U'A' && c <= U'Z') && c != U'_';
    return (c >= 0x2010 && c <= 0x205E) || (c >= 0x3001 && c <= 0x3003) || (c >= 0xFF01 && c <= 0xFF0F);
}

Kind kindAt(std::string_view s, std::size_t at) {
    const char32_t c = decode(s, at, utf8::next(s, at));
    if (isSpace(c)) return Kind::Space;
    return isMark(c) ? Kind::Mark : Kind::Word;
}

}  // namespace

// In "one, two" from byte 5, the first loop goes back over the space and the comma to 3, the
// second over the word to 0.
std::size_t previousStart(std::string_view text, std::size_t at) {
    at = std::min(at, text.size());
    while (at > 0 && kindAt(text, utf8::previous(text, at)) != Kind::Word) at = utf8::previous(text, at);
    while (at > 0 && kindAt(text, utf8::previous(text, at)) == Kind::Word) at = utf8::previous(text, at);
    return at;
}

// In "one, two" from byte 3, this passes the comma and the space and ends at 8.
std::size_t nextEnd(std::string_view text, std::size_t at) {
    at = std::min(at, text.size());
    while (at < text.size() && kindAt(text, at) != Kind::Word) at = utf8::next(text, at);
    while (at < text.size() && kindAt(text, at) == Kind::Word) at = utf8::next(text, at);
    return at;
}

std::pair<std::size_t, std::size_t> around(std::string_view text, std::size_t at) {
    if (text.empty()) return {0, 0};
    at = std::min(at, text.size());
    // No character starts at the end of the text, so the last one decides.
    if (at == text.size()) at = utf8::previous(text, at);
    const Kind kind = kindAt(text, at);
    std::size_t first = at, second = utf8::next(text, at);
    while (first > 0 && kindAt(text, utf8::previous(text, first)) == kind) first = utf8::previous(text, first);
    while (second < text.size() && kindAt(text, second) == kind) second = utf8::next(text, second);
    return {first, second};
}

}  // namespace plat::words
