/*
 * Maps anonymous memory in blocks aligned to their own size, by mapping double and returning the
 * spare ends to the system.
 */
#include "LargePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace plat::detail {

std::byte* mapAlignedBlock(std::size_t bytes) {
    // Twice the size, so that an aligned block can be cut out of it.
    void* mapped = mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    auto* start = static_cast<std::byte*>(mapped);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(start);
    // With 2 MiB blocks and a mapping at 3 MiB, the block starts at 4 MiB and 1 MiB is cut from
    // each end; the outer remainder makes an already aligned start skip nothing.
    std::byte* aligned = start + (bytes - address % bytes) % bytes;
    if (aligned > start) munmap(start, static_cast<std::size_t>(aligned - start));
    std::byte* tail = aligned + bytes;
    const std::size_t tailBytes = static_cast<std::size_t>(start + 2 * bytes - tail);
    if (tailBytes > 0) munmap(tail, tailBytes);
    madvise(aligned, bytes, MADV_HUGEPAGE);
    return aligned;
}

void unmapAlignedBlock(void* block, std::size_t bytes) noexcept { munmap(block, bytes); }

}  // namespace plat::detail
