#pragma once
// Turns the hexadecimal digits of a binary block into bytes, line by line. A byte may be
// split across two lines; whether the whole block had an even count is asked at its end.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace plat::notation::detail {

class HexDecoder {
public:
    explicit HexDecoder(std::vector<std::uint8_t>& out) : out_(out) {}

    // Appends the bytes of `digits`. Returns the offset of the first character that is not
    // a hexadecimal digit (the bytes before it are kept), or npos when all were digits.
    std::size_t feed(std::string_view digits);

    // True while no half byte waits for its second digit.
    bool even() const { return pending_ < 0; }

private:
    std::vector<std::uint8_t>& out_;
    int pending_ = -1;  // the high digit of a byte split across lines
};

}  // namespace plat::notation::detail
