/*
 * Decodes hexadecimal text fed in pieces into the caller's buffer: a digit left from the last
 * piece is completed first, then whole pairs are written, then an odd last digit is held for the
 * next call.
 */
#include "HexDecoder.h"

#include <array>

namespace plat::notation::detail {

namespace {

// -1 for every byte that is not a hexadecimal digit; a table so a pair costs two loads.
constexpr std::array<std::int8_t, 256> kDigitValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int c = '0'; c <= '9'; ++c) values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    return values;
}();

int digitValue(char c) {
    return kDigitValues[static_cast<unsigned char>(c)];
}

}  // namespace

std::size_t HexDecoder::feed(std::string_view digits) {
    std::size_t at = 0;
    // Feeding "4A7" writes 0x4A and holds 7; a following "F" gives 7 << 4 | 15, which is 0x7F.
    if (pending_ >= 0 && !digits.empty()) {
        const int low = digitValue(digits[0]);
        if (low < 0) return 0;
        out_[size_++] = static_cast<std::uint8_t>(pending_ << 4 | low);
        pending_ = -1;
        at = 1;
    }

    const std::size_t pairs = (digits.size() - at) / 2;
    std::uint8_t* target = out_ + size_;
    for (std::size_t i = 0; i < pairs; ++i, at += 2) {
        const int high = digitValue(digits[at]);
        const int low = digitValue(digits[at + 1]);
        // Digits are 0 to 15 and a bad character is -1, so the OR is negative when either is bad.
        if ((high | low) < 0) {
            // Counts the bytes finished before the bad pair; nothing of the pair itself is kept.
            size_ += i;
            return high < 0 ? at : at + 1;
        }
        target[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    size_ += pairs;

    if (at < digits.size()) {
        const int high = digitValue(digits[at]);
        if (high < 0) return at;
        pending_ = high;
    }
    return std::string_view::npos;
}

}  // namespace plat::notation::detail
