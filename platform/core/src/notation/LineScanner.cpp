#include "LineScanner.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "ReadFailure.h"

namespace plat::notation::detail {

namespace {

bool isTrailingBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The length of the run of empty lines at the start of `text`, eight bytes at a time: a
// text padded with millions of empty lines costs a scan, not a trip round the loop each.
std::size_t newlineRun(std::string_view text) {
    constexpr std::uint64_t kNewlines = 0x0A0A0A0A0A0A0A0AULL;
    std::size_t n = 0;
    while (text.size() - n >= 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + n, 8);
        if (word != kNewlines) break;
        n += 8;
    }
    while (n < text.size() && text[n] == '\n') ++n;
    return n;
}

// The blanks a line starts with, eight at a time: nested objects indent their lines by
// ten and twenty blanks.
std::size_t indentOf(const char* line, std::size_t length) {
    std::size_t indent = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
        for (; length - indent >= 8; indent += 8) {
            std::uint64_t word;
            std::memcpy(&word, line + indent, 8);
            if (const std::uint64_t other = word ^ kBlanks; other != 0)
                return indent + static_cast<std::size_t>(std::countr_zero(other)) / 8;
        }
    }
    while (indent < length && line[indent] == ' ') ++indent;
    return indent;
}

[[noreturn]] void failTooManyLines() {
    fail(INT_MAX, "the text has more than " + std::to_string(INT_MAX) + " lines");
}

}  // namespace

LineScanner::LineScanner(std::string_view text) : rest_(text) {
    // Editors on some systems put a byte order mark in front of UTF-8 text.
    if (rest_.starts_with("\xEF\xBB\xBF")) rest_.remove_prefix(3);
}

bool LineScanner::next(Line& line) {
    while (!rest_.empty()) {
        if (const std::size_t empty = newlineRun(rest_); empty > 0) {
            number_ += static_cast<long long>(empty);
            rest_.remove_prefix(empty);
            if (number_ > INT_MAX) break;
            continue;
        }
        if (++number_ > INT_MAX) failTooManyLines();
        const char* begin = rest_.data();
        const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', rest_.size()));
        std::size_t length = newline ? static_cast<std::size_t>(newline - begin) : rest_.size();
        rest_.remove_prefix(newline ? length + 1 : length);

        while (length > 0 && isTrailingBlank(begin[length - 1])) --length;
        const std::size_t indent = indentOf(begin, length);
        if (indent == length) continue;

        line.text = std::string_view(begin + indent, length - indent);
        line.number = static_cast<int>(number_);
        line.indent = indent > INT_MAX ? INT_MAX : static_cast<int>(indent);
        return true;
    }
    if (number_ > INT_MAX) failTooManyLines();
    return false;
}

}  // namespace plat::notation::detail
