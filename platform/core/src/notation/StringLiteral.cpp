/*
 * Reads one string literal made of quoted parts and character codes. A lone quoted part comes back
 * as a view into the source text with no copying; otherwise the parts are decoded in turn into a
 * temporary string, which is copied into the arena at the end. The helpers share a position that
 * each moves past what it consumed, and any fault throws through fail.
 */
#include "StringLiteral.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "Arena.h"
#include "Characters.h"
#include "ReadFailure.h"

namespace plat::notation::detail {

namespace {

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

bool isHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Expects a code point up to kLastCodePoint that is not a surrogate; the callers refuse the others
// first. For example, 0xE9 takes the two-byte branch and becomes C3 A9.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Reads "#65" or "#$41" at text[pos] (the "#").
std::uint32_t readCharacterCode(std::string_view text, std::size_t& pos, int line) {
    std::size_t digits = pos + 1;
    int base = 10;
    if (digits < text.size() && text[digits] == '$') {
        base = 16;
        ++digits;
    }
    const char* first = text.data() + digits;
    const char* last = text.data() + text.size();
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(first, last, code, base);
    // Nothing was consumed: covers a bare "#", "#$" without digits, and a sign, which from_chars
    // does not accept for an unsigned type other than as a mismatch.
    if (end == first) fail(line, "'#' in a string is not followed by a character code");
    // On overflow from_chars still moves `end` past all the digits, so the message can show the
    // whole code.
    if (error != std::errc{} || code > kLastCodePoint)
        fail(line, "character code " + std::string(text.substr(pos, static_cast<std::size_t>(end - text.data()) - pos)) +
                       " is out of range");
    pos = static_cast<std::size_t>(end - text.data());
    return code;
}

// Reads one quoted part at text[pos] (the opening quote) into `out`.
void readQuotedPart(std::string_view text, std::size_t& pos, int line, std::string& out) {
    std::size_t at = pos + 1;
    for (;;) {
        const std::size_t quote = text.find('\'', at);
        if (quote == std::string_view::npos) fail(line, "string is not terminated");
        out.append(text.substr(at, quote - at));
        // A doubled quote adds one quote and the part goes on: 'It''s' is appended as It, a quote,
        // then s.
        if (quote + 1 < text.size() && text[quote + 1] == '\'') {
            out += '\'';
            at = quote + 2;
            continue;
        }
        pos = quote + 1;
        return;
    }
}

std::string_view arenaCopy(Arena& arena, std::string_view text) {
    const std::span<const char> kept = arena.copy(std::span<const char>(text.data(), text.size()));
    return {kept.data(), kept.size()};
}

}  // namespace

std::string_view readStringLiteral(std::string_view text, std::size_t& pos, int line, Arena& arena) {
    if (text[pos] == '\'') {
        const std::size_t quote = text.find('\'', pos + 1);
        if (quote == std::string_view::npos) fail(line, "string is not terminated");
        // A quote or "#" right after the closing quote means the literal goes on and has to be
        // decoded from the start.
        const bool continues = quote + 1 < text.size() && (text[quote + 1] == '\'' || text[quote + 1] == '#');
        if (!continues) {
            const std::string_view plain = text.substr(pos + 1, quote - pos - 1);
            pos = quote + 1;
            return plain;
        }
    }

    std::string decoded;
    while (pos < text.size()) {
        if (text[pos] == '\'') {
            readQuotedPart(text, pos, line, decoded);
            continue;
        }
        // Any other character ends the literal and stays unread; lexScalarValue refuses leftovers
        // that are not blanks.
        if (text[pos] != '#') break;
        const std::size_t codeStart = pos;
        std::uint32_t code = readCharacterCode(text, pos, line);
        if (isHighSurrogate(code) && pos < text.size() && text[pos] == '#') {
            // Looks ahead with a separate position, so that a second code that is no low surrogate
            // stays unconsumed and the error below names only the first.
            std::size_t next = pos;
            const std::uint32_t low = readCharacterCode(text, next, line);
            if (isLowSurrogate(low)) {
                // #55357#56832 is 0xD83D and 0xDE00: 0x10000 + (0x3D << 10) + 0x200 gives 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                pos = next;
            }
        }
        // Catches a high half without its partner as well as a low half standing first; neither
        // has a valid UTF-8 form.
        if (isHighSurrogate(code) || isLowSurrogate(code))
            fail(line, "character code " + std::string(text.substr(codeStart, pos - codeStart)) +
                           " is half of a surrogate pair");
        appendUtf8(decoded, code);
    }
    // `decoded` dies on return, so the view must point at the arena's copy.
    return arenaCopy(arena, decoded);
}

}  // namespace plat::notation::detail
