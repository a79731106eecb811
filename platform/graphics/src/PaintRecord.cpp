#include "plat/graphics/PaintRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plat::gfx {

namespace {
// Depths past the first 64 parts are folded onto the last bit: only the first two matter.
std::uint64_t bitOf(int depth) { return std::uint64_t{1} << std::clamp(depth, 0, 63); }
}  // namespace

void PaintRecord::start(int originX, int originY) {
    size_ = 0;
    originX_ = originX;
    originY_ = originY;
    any_ = false;
    keepable_ = true;
    costly_ = false;
    depth_ = 0;
    textDepths_ = effectDepths_ = 0;
}

void PaintRecord::putText(std::string_view text) {
    put(text.size());
    append(text.data(), text.size());
}

void PaintRecord::touch(double x1, double y1, double x2, double y2) {
    // Rounding between these figures and the rasteriser's fixed point.
    constexpr double kRim = 1.0 / 64;
    constexpr double kFar = 1 << 24;
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) ||
        std::fabs(x1) > kFar || std::fabs(y1) > kFar || std::fabs(x2) > kFar || std::fabs(y2) > kFar) {
        keepable_ = false;
        return;
    }
    x1 -= kRim, y1 -= kRim, x2 += kRim, y2 += kRim;
    if (!any_) {
        x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
        any_ = true;
        return;
    }
    x1_ = std::min(x1_, x1), y1_ = std::min(y1_, y1), x2_ = std::max(x2_, x2), y2_ = std::max(y2_, y2);
}

void PaintRecord::markText() {
    costly_ = true;
    textDepths_ |= bitOf(depth_);
}

void PaintRecord::markEffect() {
    // An effect draws over what its parent draws: recorded without its parent, it is not
    // all that decides its pixels.
    if (depth_ == 0) keepable_ = false;
    costly_ = true;
    effectDepths_ |= bitOf(depth_);
}

IntRect PaintRecord::touched() const {
    if (!any_) return {};
    return {static_cast<int>(std::floor(x1_)), static_cast<int>(std::floor(y1_)), static_cast<int>(std::ceil(x2_)),
            static_cast<int>(std::ceil(y2_))};
}

}  // namespace plat::gfx
