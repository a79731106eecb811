#include "PropertyPathCache.h"

#include <cstring>
#include <memory>
#include <mutex>

#include "plat/core/TObject.h"

namespace plat::detail {

namespace {

// Eight characters at a time, each with bit 5 set: names compare ignoring case, and for
// letters, digits, "_" and "." setting bit 5 folds case and nothing else. The fold may make
// other characters meet too; the comparison after the probe tells them apart.
std::uint64_t mixed(std::uint64_t x) {
    x *= 0xBF58476D1CE4E5B9ull;
    return x ^ (x >> 31);
}

// The last `left` (1 to 7) characters as one word, read in whole loads: gathering them
// byte by byte into memory and reading that back stalls on every short name.
std::uint64_t lastWord(std::string_view path, std::size_t left) {
    const char* end = path.data() + path.size();
    if (path.size() >= 8) {
        std::uint64_t word;  // overlaps the word before; the same for the same path
        std::memcpy(&word, end - 8, 8);
        return word;
    }
    const auto byte = [](char c) { return std::uint64_t{static_cast<unsigned char>(c)}; };
    if (left >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, end - left, 4);
        std::memcpy(&last, end - 4, 4);
        return std::uint64_t{first} | std::uint64_t{last} << 32;
    }
    const char* start = end - left;
    return byte(start[0]) | byte(start[left / 2]) << 8 | byte(start[left - 1]) << 16;
}

std::uint64_t foldedHash(std::string_view path, const ClassInfo& rootClass) {
    constexpr std::uint64_t kFold = 0x2020202020202020ull;
    std::uint64_t hash = mixed(reinterpret_cast<std::uintptr_t>(&rootClass) ^ path.size());
    const char* at = path.data();
    std::size_t left = path.size();
    for (; left >= 8; at += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        hash = mixed(hash ^ (word | kFold));
    }
    if (left > 0) hash = mixed(hash ^ (lastWord(path, left) | kFold));
    return hash;
}

// Equal bytes, compared a word at a time in place: paths are short, and a call to the
// library's comparison cost more than comparing them.
bool sameBytes(const char* a, const char* b, std::size_t size) {
    const auto word = [](const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    };
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8)
            if (word(a + at) != word(b + at)) return false;
        return word(a + size - 8) == word(b + size - 8);  // the last eight, overlapping
    }
    for (std::size_t at = 0; at < size; ++at)
        if (a[at] != b[at]) return false;
    return true;
}

}  // namespace

inline const PropertyPathCache::Entry* PropertyPathCache::lookup(const ClassInfo& rootClass, std::string_view path,
                                                                 std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint32_t slot = slots_[at];
        if (slot == 0) return nullptr;
        const Entry& entry = entries_[slot - 1];
        if (entry.hash != hash || entry.rootClass != &rootClass || entry.pathSize != path.size()) continue;
        const char* known = path.size() <= kHeldCharacters ? entry.heldPath : entry.path;
        if (sameBytes(known, path.data(), path.size()) || equalsIgnoringAsciiCase({entry.path, path.size()}, path))
            return &entry;
    }
}

namespace {
const PropertyInfo* byName(TObject& object, std::string_view path, TObject*& holder) {
    const PropertyRef ref = findPropertyByName(object, path);
    holder = ref.object();
    return ref.info();
}
}  // namespace

const PropertyInfo* PropertyPathCache::find(TObject& object, std::string_view path, TObject*& holder) {
    const ClassInfo& rootClass = object.classInfo();
    const std::uint64_t hash = foldedHash(path, rootClass);
    const Entry* entry = lookup(rootClass, path, hash);
    if (!entry) entry = resolve(object, path, hash);
    if (!entry) return byName(object, path, holder);

    holder = &object;
    const std::size_t last = entry->segments - 1u;
    for (std::size_t i = 0;; ++i) {
        const Step& step = entry->steps[i];
        if (i > 0 && &holder->classInfo() != step.holder) return byName(object, path, holder);
        if (i == last) return step.property;
        holder = step.property->as<ObjectAccessor>().get(*holder);
        if (!holder) return nullptr;
    }
}


// Paths that do not resolve are not kept: they are faults, reported where they occur,
// and keeping them would let a text fill the table with names of its own invention.
const PropertyPathCache::Entry* PropertyPathCache::resolve(TObject& object, std::string_view path,
                                                           std::uint64_t hash) {
    Entry entry;
    entry.rootClass = &object.classInfo();
    entry.hash = hash;
    TObject* holder = &object;
    std::string_view rest = path;
    for (;;) {
        if (entry.segments == kMostSegments) return nullptr;
        const std::size_t dot = rest.find('.');
        const PropertyInfo* info = holder->classInfo().findProperty(rest.substr(0, dot));
        if (!info) return nullptr;
        entry.steps[entry.segments] = {info, &holder->classInfo()};
        ++entry.segments;
        if (dot == std::string_view::npos) break;
        if (info->kind != PropertyKind::Object) return nullptr;
        holder = info->as<ObjectAccessor>().get(*holder);
        if (!holder) return nullptr;
        rest.remove_prefix(dot + 1);
    }
    entry.path = paths_.emplace_back(path).data();
    entry.pathSize = static_cast<std::uint32_t>(path.size());
    if (path.size() <= kHeldCharacters) std::memcpy(entry.heldPath, path.data(), path.size());

    if ((entries_.size() + 1) * 2 > slots_.size()) grow();
    entries_.push_back(std::move(entry));
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = static_cast<std::uint32_t>(entries_.size());
    return &entries_.back();
}

void PropertyPathCache::grow() {
    slots_.assign(slots_.size() * 2, 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::size_t at = entries_[i].hash & mask;
        while (slots_[at] != 0) at = (at + 1) & mask;
        slots_[at] = static_cast<std::uint32_t>(i + 1);
    }
}

namespace {
// One cache per thread, so that texts read on two threads at once share nothing and take
// no lock per property. Each is kept for the whole run (a few hundred entries, and classes
// never go away), reachable from here: objects may still be loaded while statics go.
PropertyPathCache& newCacheForThisThread() {
    static auto* guard = new std::mutex;
    static auto* caches = new std::vector<std::unique_ptr<PropertyPathCache>>;
    const std::lock_guard lock(*guard);
    return *caches->emplace_back(std::make_unique<PropertyPathCache>());
}
}  // namespace

const PropertyInfo* findPropertyIn(TObject& object, std::string_view path, TObject*& holder) {
    thread_local PropertyPathCache* cache = nullptr;
    if (!cache) cache = &newCacheForThisThread();
    return cache->find(object, path, holder);
}

}  // namespace plat::detail
