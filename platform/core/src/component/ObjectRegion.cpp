#include "plat/core/ObjectRegion.h"

#include "../memory/LargePages.h"


#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

namespace plat {

namespace {

// One large page each where the system offers them: the first object made in a block
// faults it in whole.
constexpr std::size_t kBlockBytes = 2 * 1024 * 1024;
constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
// The block's count sits in a cache line of its own, apart from the objects it counts.
constexpr std::size_t kHeaderBytes = 64;
// Larger objects come from the heap: a block should hold hundreds of objects.
constexpr std::size_t kLargestObject = 16 * 1024;
// Emptied blocks kept mapped for the next scope (start-up reads several books in a row).
constexpr std::size_t kKeptBlocks = 4;

// The objects alive in the block, plus one while its thread still fills it. Whoever takes
// the count to zero gives the block back.
struct BlockHeader {
    std::atomic<std::int64_t> holds{1};
};
static_assert(sizeof(BlockHeader) <= kHeaderBytes);

BlockHeader& headerOf(std::uintptr_t block) { return *reinterpret_cast<BlockHeader*>(block); }

std::uintptr_t blockOf(const void* object) {
    return reinterpret_cast<std::uintptr_t>(object) & ~(std::uintptr_t{kBlockBytes} - 1);
}

// The blocks in use, so that deleting an object tells block memory from heap memory by
// its address alone. Looked up without a lock on every delete; changed under one when a
// block is taken or given back, which is rare.
class BlockRegistry {
public:
    bool contains(std::uintptr_t block) const noexcept {
        for (std::size_t at = slotOf(block), n = 0; n < kSlots; at = (at + 1) % kSlots, ++n) {
            const std::uintptr_t known = slots_[at].load(std::memory_order_acquire);
            if (known == block) return true;
            if (known == kEmpty) return false;
        }
        return false;
    }

    // False when the table is as full as it may be; the block is then not used.
    bool add(std::uintptr_t block) {
        const std::lock_guard lock(mutex_);
        if (live_ >= kSlots / 2) return false;
        std::size_t at = slotOf(block);
        while (slots_[at].load(std::memory_order_relaxed) > kGone) at = (at + 1) % kSlots;
        slots_[at].store(block, std::memory_order_release);
        ++live_;
        return true;
    }

    void remove(std::uintptr_t block) {
        const std::lock_guard lock(mutex_);
        for (std::size_t at = slotOf(block), n = 0; n < kSlots; at = (at + 1) % kSlots, ++n) {
            if (slots_[at].load(std::memory_order_relaxed) != block) continue;
            // Not emptied: a search for a block placed further on must go on past it.
            slots_[at].store(kGone, std::memory_order_release);
            --live_;
            return;
        }
    }

private:
    static constexpr std::size_t kSlots = 512;
    static constexpr std::uintptr_t kEmpty = 0, kGone = 1;
    static std::size_t slotOf(std::uintptr_t block) { return (block / kBlockBytes) % kSlots; }

    std::array<std::atomic<std::uintptr_t>, kSlots> slots_{};
    std::mutex mutex_;
    std::size_t live_ = 0;
};

class BlockSource {
public:
    std::uintptr_t take() {
        std::uintptr_t block = 0;
        {
            const std::lock_guard lock(mutex_);
            if (count_ > 0) block = kept_[--count_];
        }
        if (!block && !(block = fresh())) return 0;
        new (reinterpret_cast<void*>(block)) BlockHeader;
        if (registry_.add(block)) return block;
        giveBack(block);
        return 0;
    }

    void release(std::uintptr_t block) {
        // Out of the registry before the memory could become anything else.
        registry_.remove(block);
        giveBack(block);
    }

    bool contains(std::uintptr_t block) const noexcept { return registry_.contains(block); }

    void releaseKept() {
        const std::lock_guard lock(mutex_);
        while (count_ > 0) detail::unmapAlignedBlock(reinterpret_cast<void*>(kept_[--count_]), kBlockBytes);
    }

    std::size_t kept() {
        const std::lock_guard lock(mutex_);
        return count_;
    }

private:
    void giveBack(std::uintptr_t block) {
        {
            const std::lock_guard lock(mutex_);
            if (count_ < kKeptBlocks) {
                kept_[count_++] = block;
                return;
            }
        }
        detail::unmapAlignedBlock(reinterpret_cast<void*>(block), kBlockBytes);
    }

    static std::uintptr_t fresh() { return reinterpret_cast<std::uintptr_t>(detail::mapAlignedBlock(kBlockBytes)); }

    BlockRegistry registry_;
    std::mutex mutex_;
    std::uintptr_t kept_[kKeptBlocks] = {};
    std::size_t count_ = 0;
};

BlockSource& blocks() {
    // Never destroyed: objects may be deleted while statics go.
    static auto* source = new BlockSource;
    return *source;
}

void drop(std::uintptr_t block) {
    if (headerOf(block).holds.fetch_sub(1, std::memory_order_acq_rel) == 1) blocks().release(block);
}

// The block this thread fills, and where in it the next object goes.
struct Filling {
    std::uintptr_t block = 0;
    std::uintptr_t next = 0;
    std::uintptr_t end = 0;

    ~Filling();
};

thread_local int openScopes = 0;
thread_local bool fillingGone = false;  // the thread is ending: the heap from now on
thread_local Filling filling;

Filling::~Filling() {
    fillingGone = true;
    if (block) drop(block);
}

void* fromBlock(std::size_t bytes) {
    Filling& f = filling;
    if (f.block) {
        // Every object made in it is gone already: fill it again from the start.
        if (headerOf(f.block).holds.load(std::memory_order_acquire) == 1) f.next = f.block + kHeaderBytes;
        if (f.end - f.next < bytes) {
            drop(f.block);
            f.block = 0;
        }
    }
    if (!f.block) {
        f.block = blocks().take();
        if (!f.block) return nullptr;
        f.next = f.block + kHeaderBytes;
        f.end = f.block + kBlockBytes;
    }
    headerOf(f.block).holds.fetch_add(1, std::memory_order_relaxed);
    void* object = reinterpret_cast<void*>(f.next);
    f.next += bytes;
    return object;
}

}  // namespace

void ReleaseKeptObjectBlocks() { blocks().releaseKept(); }
std::size_t KeptObjectBlocks() { return blocks().kept(); }

ObjectRegionScope::ObjectRegionScope() { ++openScopes; }
ObjectRegionScope::~ObjectRegionScope() { --openScopes; }

namespace detail {

void* allocateObject(std::size_t bytes) {
    if (kObjectRegionInUse && openScopes > 0 && !fillingGone && bytes <= kLargestObject) {
        const std::size_t rounded = (bytes + kAlignment - 1) / kAlignment * kAlignment;
        if (void* object = fromBlock(rounded)) return object;
    }
    return ::operator new(bytes);
}

void releaseObject(void* object) noexcept {
    if (!object) return;
    const std::uintptr_t block = blockOf(object);
    if (blocks().contains(block)) return drop(block);
    ::operator delete(object);
}

bool inObjectRegion(const void* object) noexcept { return object && blocks().contains(blockOf(object)); }

}  // namespace detail

}  // namespace plat
