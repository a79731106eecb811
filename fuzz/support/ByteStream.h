#pragma once
// Reads a fuzzer's bytes as the choices of a script: each call takes what it needs and
// gives zeros once the bytes run out, so every byte string is a complete script.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace fuzzing {

class ByteStream {
public:
    explicit ByteStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool empty() const { return at_ >= bytes_.size(); }
    std::uint8_t byte() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
    std::uint16_t word() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    // One of n choices (n > 0).
    std::size_t pick(std::size_t n) { return n <= 256 ? byte() % n : word() % n; }
    // A value in [low, high], in 65536 even steps.
    float between(float low, float high) { return low + (high - low) * static_cast<float>(word()) / 65535.0f; }
    std::string text(std::size_t maxLength) {
        const std::size_t n = pick(maxLength + 1);
        std::string out;
        for (std::size_t i = 0; i < n && !empty(); ++i) out += static_cast<char>(byte());
        return out;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace fuzzing
