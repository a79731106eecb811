#pragma once
// Dotted property paths resolved once per class: the first time a class meets a path its
// segments are searched by name; afterwards the path costs a hash of its characters, one
// probe and a comparison. Style texts repeat a few hundred distinct paths tens of thousands
// of times, so the search by name leaves the hot path.

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "plat/core/PropertyPath.h"

namespace plat::detail {

// The same search segment by segment, without the cache.
PropertyRef findPropertyByName(TObject& object, std::string_view path);

// findProperty() with its result in two halves: the property, null when the path names
// none, and in `holder` the object that has it. The loader asks this for every property;
// a PropertyRef returned whole went through memory on its way out.
const PropertyInfo* findPropertyIn(TObject& object, std::string_view path, TObject*& holder);

class PropertyPathCache {
public:
    // The property the path names on `object` and the object holding it, or null.
    const PropertyInfo* find(TObject& object, std::string_view path, TObject*& holder);

private:
    // Longer paths are resolved by name each time; no published path comes near this.
    static constexpr std::size_t kMostSegments = 6;

    // The property of a segment, and the class its holder had when the path was resolved:
    // a sub-object of a derived class publishes more, so a holder of another class is
    // resolved by name instead.
    struct Step {
        const PropertyInfo* property = nullptr;
        const ClassInfo* holder = nullptr;
    };
    // Short paths' characters are held in the entry itself. What a probe compares and the
    // first step share the entry's first cache line: a lookup touches one line of it.
    static constexpr std::size_t kHeldCharacters = 19;
    struct alignas(64) Entry {
        std::uint64_t hash = 0;
        const ClassInfo* rootClass = nullptr;
        const char* path = nullptr;  // as first met, in paths_
        std::uint32_t pathSize = 0;
        std::uint8_t segments = 0;
        char heldPath[kHeldCharacters] = {};  // the path when it is this short
        std::array<Step, kMostSegments> steps{};
    };

    const Entry* lookup(const ClassInfo& rootClass, std::string_view path, std::uint64_t hash) const;
    const Entry* resolve(TObject& object, std::string_view path, std::uint64_t hash);
    void grow();

    std::vector<Entry> entries_;
    std::deque<std::string> paths_;  // never moved: entries point into them
    // Open addressing over entries_: index + 1, 0 for a free slot. Size a power of two.
    std::vector<std::uint32_t> slots_ = std::vector<std::uint32_t>(256, 0);
};

}  // namespace plat::detail
