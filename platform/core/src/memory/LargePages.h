#pragma once
// Memory mapped a block at a time, each block aligned to its own size and offered large
// pages where the system has them: the first touch faults a two-megabyte block in whole,
// and the block an address lies in is found by masking it.

#include <cstddef>

namespace plat::detail {

// Null when the system has no room.
std::byte* mapAlignedBlock(std::size_t bytes);
void unmapAlignedBlock(void* block, std::size_t bytes) noexcept;

}  // namespace plat::detail
