#pragma once
// Storage for a document's tree: nodes, decoded strings and payloads are bump-allocated
// from a few large blocks and freed together, so reading costs a handful of allocations
// and dropping a tree walks nothing.
//
// A large text's tree takes its blocks from a pool kept for the whole process: start-up
// reads six style texts one after the other, each tree dropped once its objects are made,
// and each would otherwise fault in fresh pages that the one before had just given back.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace plat::notation::detail {

class Arena {
public:
    // `expectedBytes`: about what the tree will take, which decides where blocks come from.
    explicit Arena(std::size_t expectedBytes = 0);
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // A copy of `items` that lives as long as the arena. Only for types that need no
    // destructor, since the arena never runs one.
    template <typename T>
    std::span<const T> copy(std::span<const T> items) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        if (items.empty()) return {};
        void* storage = allocate(items.size_bytes(), alignof(T));
        std::memcpy(storage, items.data(), items.size_bytes());
        return {static_cast<const T*>(storage), items.size()};
    }

    // Moves stack[mark...] into the arena and off the stack: how the nodes an object
    // gathered on a scratch stack become its own when it closes.
    template <typename T>
    std::span<const T> takeTail(std::vector<T>& stack, std::size_t mark) {
        const std::span<const T> taken = copy(std::span<const T>(stack).subspan(mark));
        stack.resize(mark);
        return taken;
    }

    void* allocate(std::size_t bytes, std::size_t alignment) {
        const std::size_t padding = (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment;
        if (padding + bytes <= static_cast<std::size_t>(end_ - next_)) {
            std::byte* start = next_ + padding;
            next_ = start + bytes;
            return start;
        }
        return allocateSlow(bytes);
    }

    // Returns the unused end of the newest allocation, made with room for `reserved`
    // bytes of which `used` were needed.
    void giveBack(void* start, std::size_t reserved, std::size_t used) {
        auto* end = static_cast<std::byte*>(start) + reserved;
        if (end == next_) next_ = static_cast<std::byte*>(start) + used;
    }

private:
    struct Block {
        std::byte* data;
        bool pooled;
    };

    void* allocateSlow(std::size_t bytes);
    std::byte* ownBlock(std::size_t bytes);

    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t blockSize_ = 64 * 1024;
    bool pooled_ = false;
};

}  // namespace plat::notation::detail
