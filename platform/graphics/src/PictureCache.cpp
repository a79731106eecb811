/*
 * Replays a recorded drawing by copying pixels kept from an earlier run, provided the same record
 * meets the same background again. A caller tries paste first; if that fails it calls before,
 * draws the record, and hands the Pending it got, if there was one, to after. The three share a
 * list of pictures ordered by last use and an index from key to list entry, which must change
 * together. The key only narrows the search: the area, record and background are compared in full
 * before pixels are copied.
 */
#include "plat/graphics/PictureCache.h"

#include <algorithm>
#include <cstring>

namespace plat::gfx {

namespace {

// Measured from the record's origin, so a drawing that moves along with its origin still matches:
// left 110 with origin 100 gives 10, as does 210 with origin 200.
IntRect relativeTo(const IntRect& area, const PaintRecord& record) {
    const int x = record.originX(), y = record.originY();
    return {area.left - x, area.top - y, area.right - x, area.bottom - y};
}

struct Mix {
    std::uint64_t h;
    void operator()(std::uint64_t v) {
        h ^= v;
        h *= 0xBF58476D1CE4E5B9ull;
        // Multiplying carries bits only upwards, so the high half is folded back down for the next
        // value to meet.
        h ^= h >> 31;
    }
};

// Eight bytes at a time through a multiply-and-fold mix: records are a few hundred bytes,
// and the full record is compared on every match anyway.
std::uint64_t keyOf(std::span<const std::byte> bytes, const IntRect& relative) {
    // The size is in the seed because the tail is padded with zeros: 8 bytes, and the same 8
    // followed by a zero byte, would otherwise mix alike.
    Mix mix{0x9E3779B97F4A7C15ull ^ bytes.size()};
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t v;
        std::memcpy(&v, bytes.data() + i, 8);
        mix(v);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    mix(tail);
    // Through 32 bits unsigned first: a negative top widened directly would set the upper half and
    // wipe out left.
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(relative.left)) << 32 |
        static_cast<std::uint32_t>(relative.top));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(relative.right)) << 32 |
        static_cast<std::uint32_t>(relative.bottom));
    return mix.h;
}

// The rows of an area of a surface, flushed once.
struct Rows {
    std::byte* base;
    std::size_t stride;
    IntRect area;
    Rows(const Surface& s, const IntRect& a)
        : base(reinterpret_cast<std::byte*>(const_cast<Surface&>(s).mutablePixels())),
          stride(static_cast<std::size_t>(s.stride())),
          area(a) {}
    std::uint32_t* row(int y) const {
        // The stride counts bytes but area.left counts pixels, so left is added after the cast.
        return reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(area.top + y) * stride) + area.left;
    }
    std::size_t width() const { return static_cast<std::size_t>(area.width()); }
};

// A few pixels of each row of the background: enough to tell most backgrounds apart
// before comparing them whole.
std::uint64_t sampleOf(const Rows& rows, std::uint64_t key) {
    Mix mix{key};
    const std::size_t w = rows.width();
    for (int y = 0; y < rows.area.height(); y += 2) {
        const std::uint32_t* row = rows.row(y);
        mix(static_cast<std::uint64_t>(row[0]) << 32 | row[w / 2]);
        mix(static_cast<std::uint64_t>(row[w / 4]) << 32 | row[w - 1]);
        mix(row[(3 * w) / 4]);
    }
    return mix.h;
}

bool matches(const Rows& rows, const std::vector<std::uint32_t>& pixels) {
    const std::size_t w = rows.width();
    for (int y = 0; y < rows.area.height(); ++y)
        if (std::memcmp(rows.row(y), pixels.data() + y * w, w * 4) != 0) return false;
    return true;
}

std::vector<std::uint32_t> copyOf(const Rows& rows) {
    const std::size_t w = rows.width();
    std::vector<std::uint32_t> pixels(w * static_cast<std::size_t>(rows.area.height()));
    for (int y = 0; y < rows.area.height(); ++y) std::memcpy(pixels.data() + y * w, rows.row(y), w * 4);
    return pixels;
}

}  // namespace

PictureCache::PictureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

void PictureCache::setBudget(std::size_t bytes) {
    budget_ = bytes;
    while (bytes_ > budget_ && !pictures_.empty()) forget(std::prev(pictures_.end()));
}

std::size_t PictureCache::Picture::bytes() const {
    return sizeof(Picture) + record.size() + 4 * (before.size() + after.size());
}

bool PictureCache::paste(Surface& target, const PaintRecord& record, const IntRect& area) {
    const IntRect relative = relativeTo(area, record);
    const Rows rows(target, area);
    const auto [first, last] = byKey_.equal_range(sampleOf(rows, keyOf(record.bytes(), relative)));
    for (auto it = first; it != last; ++it) {
        Picture& p = *it->second;
        if (p.area != relative || !std::ranges::equal(p.record, record.bytes()) || !matches(rows, p.before)) continue;
        const std::size_t w = rows.width();
        for (int y = 0; y < area.height(); ++y) std::memcpy(rows.row(y), p.after.data() + y * w, w * 4);
        // The rows were written directly, not drawn through the surface, so it has to be told.
        target.markDirty(area);
        p.lastUse = ++uses_;
        // Splicing moves the list node itself, so the iterator held in byKey_ stays valid.
        pictures_.splice(pictures_.begin(), pictures_, it->second);
        ++pastes_;
        return true;
    }
    return false;
}

std::optional<PictureCache::Pending> PictureCache::before(const Surface& target, const PaintRecord& record,
                                                          const IntRect& area) {
    Pending p;
    const Rows rows(target, area);
    p.relative = relativeTo(area, record);
    p.key = sampleOf(rows, keyOf(record.bytes(), p.relative));
    // Bounds the memory for keys seen once; a drawing forgotten here just needs one more sighting.
    if (seen_.size() >= kMostSeen) seen_.clear();
    // The first sighting only leaves its key, so a drawing that never recurs costs no pixel
    // copies.
    if (seen_.insert(p.key).second) return std::nullopt;
    seen_.erase(p.key);
    // In the target's own coordinates, for after to read the result from; the picture itself keeps
    // the relative area.
    p.area = area;
    p.record.assign(record.bytes().begin(), record.bytes().end());
    p.before = copyOf(rows);
    return p;
}

void PictureCache::after(Pending pending, const Surface& target) {
    Picture p{pending.key, pending.relative, std::move(pending.record), std::move(pending.before),
              copyOf(Rows(target, pending.area)), ++uses_};
    const std::size_t size = p.bytes();
    // Put in front, a picture over the whole budget would push out every other one and then
    // itself.
    if (size > budget_) return;
    pictures_.push_front(std::move(p));
    byKey_.emplace(pictures_.front().key, pictures_.begin());
    bytes_ += size;
    while (bytes_ > budget_ && !pictures_.empty()) forget(std::prev(pictures_.end()));
}

// Pictures can share a key, so the index entry is found by its iterator. The list node goes last,
// as its key and size are still read here.
void PictureCache::forget(Pictures::iterator picture) {
    const auto [first, last] = byKey_.equal_range(picture->key);
    for (auto it = first; it != last; ++it)
        if (it->second == picture) {
            byKey_.erase(it);
            break;
        }
    bytes_ -= picture->bytes();
    pictures_.erase(picture);
}

void PictureCache::clear() {
    pictures_.clear();
    seen_.clear();
    byKey_.clear();
    bytes_ = 0;
}

}  // namespace plat::gfx
