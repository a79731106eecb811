#pragma once
// Turns the hexadecimal digits of a binary block into bytes, line by line. A byte may be
// split across two lines; whether the whole block had an even count is asked at its end.
// The bytes go straight to their final place: the caller gives room for as many bytes as
// there are characters before the block's closing brace, halved, which no block exceeds.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plat::notation::detail {

class HexDecoder {
public:
    explicit HexDecoder(std::uint8_t* out) : out_(out) {}

    // Appends the bytes of `digits`. Returns the offset of the first character that is not
    // a hexadecimal digit (the bytes before it are kept), or npos when all were digits.
    std::size_t feed(std::string_view digits);

    // True while no half byte waits for its second digit.
    bool even() const { return pending_ < 0; }

    // The bytes written so far.
    std::size_t size() const { return size_; }

private:
    std::uint8_t* out_;
    std::size_t size_ = 0;
    int pending_ = -1;  // the high digit of a byte split across lines
};

}  // namespace plat::notation::detail
