/*
 * Collects damage as a short list of whole-pixel rectangles. New damage is cut to the bounds,
 * rounded outwards and merged with rectangles close enough that the union wastes little. The list
 * never stays longer than kMaxRects.
 */
#include "plat/scene/DamageRegion.h"

#include <cmath>
#include <limits>

namespace plat {

namespace {
float area(const gfx::RectF& r) { return r.isEmpty() ? 0 : r.width() * r.height(); }
// The pixels a union paints that neither rectangle needed (overlap counted once).
float waste(const gfx::RectF& a, const gfx::RectF& b) {
    // Two 10 by 10 squares with a gap of 10 between them have a union of 300, so 100 is wasted;
    // overlapping by half they waste 150 - 200 + 50 = 0.
    return area(a.united(b)) - area(a) - area(b) + area(a.intersected(b));
}
}  // namespace

void DamageRegion::add(const gfx::RectF& area, const gfx::RectF& bounds) {
    const gfx::RectF cut = area.intersected(bounds);
    if (cut.isEmpty()) return;
    const gfx::IntRect i = cut.roundedOut();
    absorb(gfx::RectF::fromInt(i));
}

void DamageRegion::absorb(gfx::RectF r) {
    // Merging may make the union worth merging with another; go on until none is.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size(); ++i)
            if (waste(rects_[i], r) <= kMergeSlack) {
                r = r.united(rects_[i]);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
    }
    rects_.push_back(r);
    while (rects_.size() > kMaxRects) {
        // Over the limit, the pair whose union wastes least is joined, whatever the slack.
        std::size_t bestA = 0, bestB = 1;
        float best = std::numeric_limits<float>::infinity();
        for (std::size_t a = 0; a < rects_.size(); ++a)
            for (std::size_t b = a + 1; b < rects_.size(); ++b)
                if (const float w = waste(rects_[a], rects_[b]); w < best) best = w, bestA = a, bestB = b;
        const gfx::RectF u = rects_[bestA].united(rects_[bestB]);
        // bestB is the higher index, so erasing it first keeps bestA valid.
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestA));
        absorb(u);
    }
}

gfx::RectF DamageRegion::bounds() const {
    gfx::RectF b;
    for (const gfx::RectF& r : rects_) b = b.united(r);
    return b;
}

}  // namespace plat
