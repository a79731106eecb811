#include "plat/graphics/PictureCache.h"

#include <algorithm>
#include <cstring>

namespace plat::gfx {

namespace {

IntRect relativeTo(const IntRect& area, const PaintRecord& record) {
    const int x = record.originX(), y = record.originY();
    return {area.left - x, area.top - y, area.right - x, area.bottom - y};
}

struct Mix {
    std::uint64_t h;
    void operator()(std::uint64_t v) {
        h ^= v;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
};

// Eight bytes at a time through a multiply-and-fold mix: records are a few hundred bytes,
// and the full record is compared on every match anyway.
std::uint64_t keyOf(const std::vector<std::byte>& bytes, const IntRect& relative) {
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
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(relative.left)) << 32 |
        static_cast<std::uint32_t>(relative.top));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(relative.right)) << 32 |
        static_cast<std::uint32_t>(relative.bottom));
    return mix.h;
}

const std::uint32_t* rowOf(const Surface& s, const IntRect& area, int y) {
    return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::byte*>(s.pixels()) +
                                                  static_cast<std::size_t>(area.top + y) * s.stride()) +
           area.left;
}

// A few pixels of each row of the background: enough to tell most backgrounds apart
// before comparing them whole.
std::uint64_t sampleOf(const Surface& s, const IntRect& area, std::uint64_t key) {
    Mix mix{key};
    const int w = area.width();
    for (int y = 0; y < area.height(); y += 2) {
        const std::uint32_t* row = rowOf(s, area, y);
        mix(static_cast<std::uint64_t>(row[0]) << 32 | row[w / 2]);
        mix(static_cast<std::uint64_t>(row[w / 4]) << 32 | row[w - 1]);
        mix(row[(3 * w) / 4]);
    }
    return mix.h;
}

bool matches(const Surface& s, const IntRect& area, const std::vector<std::uint32_t>& pixels) {
    const auto w = static_cast<std::size_t>(area.width());
    for (int y = 0; y < area.height(); ++y)
        if (std::memcmp(rowOf(s, area, y), pixels.data() + y * w, w * 4) != 0) return false;
    return true;
}

std::vector<std::uint32_t> copyOf(const Surface& s, const IntRect& area) {
    const auto w = static_cast<std::size_t>(area.width());
    std::vector<std::uint32_t> pixels(w * static_cast<std::size_t>(area.height()));
    for (int y = 0; y < area.height(); ++y) std::memcpy(pixels.data() + y * w, rowOf(s, area, y), w * 4);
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
    const auto [first, last] = byKey_.equal_range(sampleOf(target, area, keyOf(record.bytes(), relative)));
    for (auto it = first; it != last; ++it) {
        Picture& p = *it->second;
        if (p.area != relative || p.record != record.bytes() || !matches(target, area, p.before)) continue;
        std::uint32_t* pixels = target.mutablePixels();
        const auto w = static_cast<std::size_t>(area.width());
        for (int y = 0; y < area.height(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::byte*>(pixels) +
                                                         static_cast<std::size_t>(area.top + y) * target.stride()) +
                        area.left;
            std::memcpy(row, p.after.data() + y * w, w * 4);
        }
        target.markDirty(area);
        p.lastUse = ++uses_;
        pictures_.splice(pictures_.begin(), pictures_, it->second);
        ++pastes_;
        return true;
    }
    return false;
}

PictureCache::Pending PictureCache::before(const Surface& target, const PaintRecord& record,
                                           const IntRect& area) const {
    Pending p;
    p.relative = relativeTo(area, record);
    p.key = sampleOf(target, area, keyOf(record.bytes(), p.relative));
    p.area = area;
    p.record = record.bytes();
    p.before = copyOf(target, area);
    return p;
}

void PictureCache::after(Pending pending, const Surface& target) {
    Picture p{pending.key, pending.relative, std::move(pending.record), std::move(pending.before),
              copyOf(target, pending.area), ++uses_};
    const std::size_t size = p.bytes();
    if (size > budget_) return;
    pictures_.push_front(std::move(p));
    byKey_.emplace(pictures_.front().key, pictures_.begin());
    bytes_ += size;
    while (bytes_ > budget_ && !pictures_.empty()) forget(std::prev(pictures_.end()));
}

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
    byKey_.clear();
    bytes_ = 0;
}

}  // namespace plat::gfx
