#include "LineScanner.h"

#include <climits>
#include <cstring>

namespace plat::notation::detail {

namespace {

bool isTrailingBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

LineScanner::LineScanner(std::string_view text) : rest_(text) {
    // Editors on some systems put a byte order mark in front of UTF-8 text.
    if (rest_.starts_with("\xEF\xBB\xBF")) rest_.remove_prefix(3);
}

bool LineScanner::next(Line& line) {
    while (!rest_.empty()) {
        ++number_;
        const char* begin = rest_.data();
        const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', rest_.size()));
        std::size_t length = newline ? static_cast<std::size_t>(newline - begin) : rest_.size();
        rest_.remove_prefix(newline ? length + 1 : length);

        while (length > 0 && isTrailingBlank(begin[length - 1])) --length;
        std::size_t indent = 0;
        while (indent < length && begin[indent] == ' ') ++indent;
        if (indent == length) continue;

        line.text = std::string_view(begin + indent, length - indent);
        line.number = number_;
        line.indent = indent > INT_MAX ? INT_MAX : static_cast<int>(indent);
        return true;
    }
    return false;
}

}  // namespace plat::notation::detail
