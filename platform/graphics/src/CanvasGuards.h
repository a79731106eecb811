#pragma once
#include <cmath>

#include "plat/graphics/Geometry.h"

namespace plat::gfx {

inline bool isFinite(PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }
inline bool isFinite(const RectF& r) {
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}
// Finite and with area: what a fill or stroke of a rectangle needs.
inline bool isDrawable(const RectF& r) { return isFinite(r) && !r.isEmpty(); }

}  // namespace plat::gfx
