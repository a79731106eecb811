#include "Arena.h"

#include "../memory/LargePages.h"

#include "plat/core/Notation.h"


#include <cstdint>
#include <mutex>
#include <new>

namespace plat::notation::detail {

namespace {

constexpr std::size_t kLargestBlock = 1024 * 1024;
// Pooled blocks are one huge page each where the system offers them, so a fresh block
// costs one page fault instead of five hundred.
constexpr std::size_t kPooledBlock = 2 * 1024 * 1024;
// Trees smaller than this come from ordinary blocks: the window definition needs no pool.
constexpr std::size_t kPooledFrom = 256 * 1024;
// What the pool keeps once trees are dropped: enough for the largest style text's tree.
constexpr std::size_t kKeptBlocks = 4;

class BlockPool {
public:
    std::byte* take() {
        {
            const std::lock_guard lock(mutex_);
            if (count_ > 0) return kept_[--count_];
        }
        return fresh();
    }

    void give(std::byte* block) {
        {
            const std::lock_guard lock(mutex_);
            if (count_ < kKeptBlocks) {
                kept_[count_++] = block;
                return;
            }
        }
        plat::detail::unmapAlignedBlock(block, kPooledBlock);
    }

    void releaseKept() {
        const std::lock_guard lock(mutex_);
        while (count_ > 0) plat::detail::unmapAlignedBlock(kept_[--count_], kPooledBlock);
    }

    std::size_t kept() {
        const std::lock_guard lock(mutex_);
        return count_;
    }

private:
    static std::byte* fresh() {
        std::byte* block = plat::detail::mapAlignedBlock(kPooledBlock);
        if (!block) throw std::bad_alloc();
        return block;
    }

    std::mutex mutex_;
    std::byte* kept_[kKeptBlocks] = {};
    std::size_t count_ = 0;
};

BlockPool& pool() {
    // Never destroyed: trees may be dropped during static teardown.
    static auto* blocks = new BlockPool;
    return *blocks;
}

}  // namespace

Arena::Arena(std::size_t expectedBytes) : pooled_(expectedBytes >= kPooledFrom) {}

Arena::~Arena() {
    for (const Block& block : blocks_) {
        if (block.pooled) pool().give(block.data);
        else delete[] block.data;
    }
}

void* Arena::allocateSlow(std::size_t bytes) {
    // A request as large as a picture gets a block of its own, so the current block
    // keeps its free room for the nodes that follow. Blocks from new[] align for every
    // type the tree holds, and pooled ones start on a page.
    if (pooled_ && bytes <= kPooledBlock / 2) {
        std::byte* start = pool().take();
        blocks_.push_back({start, true});
        next_ = start + bytes;
        end_ = start + kPooledBlock;
        return start;
    }
    if (bytes > blockSize_ / 4) return ownBlock(bytes);
    std::byte* start = ownBlock(blockSize_);
    next_ = start + bytes;
    end_ = start + blockSize_;
    if (blockSize_ < kLargestBlock) blockSize_ *= 2;
    return start;
}

std::byte* Arena::ownBlock(std::size_t bytes) {
    blocks_.reserve(blocks_.size() + 1);
    auto* block = new std::byte[bytes];
    blocks_.push_back({block, false});
    return block;
}

}  // namespace plat::notation::detail

namespace plat::notation {

void ReleaseKeptBlocks() { detail::pool().releaseKept(); }
std::size_t KeptBlocks() { return detail::pool().kept(); }

}  // namespace plat::notation
