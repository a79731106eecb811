#pragma once
// Storage for a document's tree: nodes, decoded strings and payloads are bump-allocated
// from a few large blocks and freed together, so reading costs a handful of allocations
// and dropping a tree walks nothing.

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace plat::notation::detail {

class Arena {
public:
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

    void* allocate(std::size_t bytes, std::size_t alignment);

private:
    std::byte* newBlock(std::size_t bytes);

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t blockSize_ = 64 * 1024;
};

}  // namespace plat::notation::detail
