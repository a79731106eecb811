#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

// Little-endian reads that refuse to run past the end, so a damaged file shows
// up as a failed test with an offset instead of a crash.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> bytes, std::string what) : bytes_(bytes), what_(std::move(what)) {}

    std::size_t size() const { return bytes_.size(); }

    void require(std::size_t offset, std::size_t count) const {
        if (offset > bytes_.size() || count > bytes_.size() - offset)
            throw std::runtime_error(what_ + ": needs " + std::to_string(count) + " bytes at offset " +
                                     std::to_string(offset) + " but has only " + std::to_string(bytes_.size()));
    }
    std::uint8_t u8(std::size_t offset) const {
        require(offset, 1);
        return bytes_[offset];
    }
    std::uint16_t u16(std::size_t offset) const {
        require(offset, 2);
        return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
    }
    std::uint32_t u32(std::size_t offset) const {
        return static_cast<std::uint32_t>(u16(offset)) | static_cast<std::uint32_t>(u16(offset + 2)) << 16;
    }
    std::int32_t i32(std::size_t offset) const { return static_cast<std::int32_t>(u32(offset)); }
    std::span<const std::uint8_t> slice(std::size_t offset, std::size_t count) const {
        require(offset, count);
        return bytes_.subspan(offset, count);
    }

    // A NUL-terminated UTF-16 string starting at offset; returns the offset just past the NUL.
    std::size_t utf16z(std::size_t offset, std::u16string& out) const {
        out.clear();
        for (;;) {
            const char16_t c = static_cast<char16_t>(u16(offset));
            offset += 2;
            if (c == 0) return offset;
            out.push_back(c);
        }
    }

    [[noreturn]] void fail(const std::string& message) const { throw std::runtime_error(what_ + ": " + message); }

private:
    std::span<const std::uint8_t> bytes_;
    std::string what_;
};

inline std::size_t alignTo4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }
