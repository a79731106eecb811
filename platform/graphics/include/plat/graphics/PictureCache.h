#pragma once
// Pictures of what records drew, kept to be pasted in place of drawing them again. A
// picture is the device pixels a record touched, after it was drawn, together with those
// pixels before: it stands in only where the same record meets the same background, so
// what is pasted is exactly what drawing would have made. Controls that wear the same look
// at the same size and state share one picture wherever the window behind them is alike.
//
// Bounded by the bytes kept; the least recently used pictures go first.

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "plat/graphics/Geometry.h"
#include "plat/graphics/PaintRecord.h"
#include "plat/graphics/Surface.h"

namespace plat::gfx {

class PictureCache {
public:
    explicit PictureCache(std::size_t budgetBytes = kDefaultBudget);
    void setBudget(std::size_t bytes);
    std::size_t budget() const { return budget_; }

    static constexpr std::size_t kDefaultBudget = std::size_t{16} << 20;
    static constexpr std::size_t kMostBudget = std::size_t{64} << 20;
    // Larger areas are drawn each time: copying and comparing them would cost about as much.
    static constexpr int kMaxSide = 512;

    // Pastes the picture of `record` over `area` of `target` (device pixels, inside it) if
    // one was kept over the background that lies there now.
    bool paste(Surface& target, const PaintRecord& record, const IntRect& area);

    // Keeping a picture: what lies under `area` before the record is drawn, then after.
    // A record is kept the second time it meets a background, not the first: a part
    // that changes on every frame (an animation running) is never kept, and its pictures
    // would only crowd out those of parts that stay as they are.
    class Pending {
        friend class PictureCache;
        std::uint64_t key = 0;
        IntRect area, relative;
        std::vector<std::byte> record;
        std::vector<std::uint32_t> before;
    };
    std::optional<Pending> before(const Surface& target, const PaintRecord& record, const IntRect& area);
    void after(Pending pending, const Surface& target);

    void clear();
    std::size_t bytesKept() const { return bytes_; }
    std::size_t picturesKept() const { return pictures_.size(); }
    std::uint64_t pastes() const { return pastes_; }

private:
    struct Picture {
        std::uint64_t key;
        IntRect area;  // relative to the record's origin
        std::vector<std::byte> record;
        std::vector<std::uint32_t> before, after;
        std::uint64_t lastUse = 0;
        std::size_t bytes() const;
    };
    using Pictures = std::list<Picture>;
    void forget(Pictures::iterator picture);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t pastes_ = 0;
    std::uint64_t uses_ = 0;
    Pictures pictures_;  // most recently used first
    std::unordered_set<std::uint64_t> seen_;  // met once, not kept yet
    static constexpr std::size_t kMostSeen = 8192;
    std::unordered_multimap<std::uint64_t, Pictures::iterator> byKey_;
};

}  // namespace plat::gfx
