#pragma once
// The reader's internal way out: any fault unwinds to read(), which turns it into the
// ReadError that refuses the text. Kept off the hot path, so plain lines pay nothing.

#include <string>
#include <string_view>

namespace plat::notation::detail {

struct ReadFailure {
    int line = 0;
    std::string message;
};

[[noreturn]] void fail(int line, std::string message);

// A character as it reads in a message: 'g', or "byte 0x01" when not printable.
std::string quoteChar(char c);

// A piece of the text for a message, shortened when long.
std::string quoteText(std::string_view text);

}  // namespace plat::notation::detail
