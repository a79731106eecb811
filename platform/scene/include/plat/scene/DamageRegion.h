#pragma once
// The damaged area of a window as a few whole-pixel rectangles. Two rectangles are merged
// when their union wastes little (the pixels it adds beyond both are fewer than what one
// more pass over the tree costs); past a handful, the pair whose union wastes least merges.
// A click repaints the box it changed and the label it changed, not the band between them.

#include <vector>

#include "plat/graphics/Geometry.h"

namespace plat {

class DamageRegion {
public:
    static constexpr std::size_t kMaxRects = 6;
    // Wasted pixels that cost less than painting one more rectangle on its own.
    static constexpr float kMergeSlack = 64 * 64;

    // Adds an area, rounded out to whole pixels and cut to `bounds`.
    void add(const gfx::RectF& area, const gfx::RectF& bounds);
    void clear() { rects_.clear(); }
    bool empty() const { return rects_.empty(); }
    const std::vector<gfx::RectF>& rects() const { return rects_; }
    gfx::RectF bounds() const;

private:
    void absorb(gfx::RectF r);

    std::vector<gfx::RectF> rects_;
};

}  // namespace plat
