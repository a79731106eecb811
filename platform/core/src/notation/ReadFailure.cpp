/*
 * Raises the reader's failures by throwing and words pieces of input for their messages.
 */
#include "ReadFailure.h"

#include <cstdio>

namespace plat::notation::detail {

void fail(int line, std::string message) {
    throw ReadFailure{line, std::move(message)};
}

std::string quoteChar(char c) {
    // Where char is signed, a byte such as 0xE9 would be negative and print as 0xFFFFFFE9 without
    // this conversion.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) return std::string{'\'', c, '\''};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "byte 0x%02X", byte);
    return buffer;
}

std::string quoteText(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, kLongest)) + "...'";
}

}  // namespace plat::notation::detail
