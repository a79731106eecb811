/*
 * Turns integers into bytes at the end of a vector that the caller owns, with the wider writers
 * built on the narrower ones.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace iconmaker {

// Appends little-endian fields, the byte order of every icon structure.
class ByteWriter {
public:
    // Only a reference is kept, so the vector must outlive the writer.
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void u8(std::uint8_t v) { out_.push_back(v); }
    // Low byte first: 0x1234 is appended as 34 12.
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }

private:
    std::vector<std::uint8_t>& out_;
};

}  // namespace iconmaker
