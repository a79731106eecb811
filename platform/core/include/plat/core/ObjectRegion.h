#pragma once
// Objects made on a thread while an ObjectRegionScope is open there come from large blocks
// that the thread fills in order, not from one heap allocation each. A style book makes
// thousands of objects at once that live and go together: in a block they cost a pointer
// bump and, where the system offers large pages, one page fault per two megabytes instead
// of one per four kilobytes.
//
// Blocks are shared by every scope the thread opens. A block goes back once the last
// object in it is deleted, on whatever thread, and its thread fills another; an object
// that is never deleted keeps its block, as it would its heap memory. Outside a scope,
// and for objects too large for a block, objects come from the heap as usual.

#include <cstddef>

namespace plat {

// Under AddressSanitizer every object comes from the heap: there its checks of each object
// (use after free, leaks, reads past the end) are worth more than the blocks' speed, and
// it cannot see into memory it did not hand out.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kObjectRegionInUse = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kObjectRegionInUse = false;
#else
inline constexpr bool kObjectRegionInUse = true;
#endif
#else
inline constexpr bool kObjectRegionInUse = true;
#endif

class ObjectRegionScope {
public:
    ObjectRegionScope();
    ~ObjectRegionScope();
    ObjectRegionScope(const ObjectRegionScope&) = delete;
    ObjectRegionScope& operator=(const ObjectRegionScope&) = delete;
};

// Blocks whose objects are all gone are kept for the next ones. Once no more books are
// expected to be read (start-up is over) they can go back to the system; how many are kept.
void ReleaseKeptObjectBlocks();
std::size_t KeptObjectBlocks();

namespace detail {
// TObject's allocation functions.
void* allocateObject(std::size_t bytes);
void releaseObject(void* object) noexcept;
// Whether the object's memory came from a region block (for tests).
bool inObjectRegion(const void* object) noexcept;
}  // namespace detail

}  // namespace plat
