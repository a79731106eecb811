#include "Arena.h"

#include <cstdint>

namespace plat::notation::detail {

namespace {

constexpr std::size_t kLargestBlock = 1024 * 1024;

}  // namespace

void* Arena::allocate(std::size_t bytes, std::size_t alignment) {
    const auto address = reinterpret_cast<std::uintptr_t>(next_);
    const std::size_t padding = (alignment - address % alignment) % alignment;
    if (next_ && padding + bytes <= static_cast<std::size_t>(end_ - next_)) {
        std::byte* start = next_ + padding;
        next_ = start + bytes;
        return start;
    }
    // A request as large as a picture gets a block of its own, so the current block
    // keeps its free room for the nodes that follow. New blocks come from new[], which
    // aligns for every type the tree holds.
    if (bytes > blockSize_ / 4) return newBlock(bytes);
    std::byte* start = newBlock(blockSize_);
    next_ = start + bytes;
    end_ = start + blockSize_;
    if (blockSize_ < kLargestBlock) blockSize_ *= 2;
    return start;
}

std::byte* Arena::newBlock(std::size_t bytes) {
    return blocks_.emplace_back(new std::byte[bytes]).get();
}

}  // namespace plat::notation::detail
