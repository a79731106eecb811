// Hit-testing: which control takes a pointer at a point of the window.

#include "plat/scene/TControl.h"

namespace plat {

bool TControl::PointInObject(gfx::PointF clientPoint) const {
    const std::optional<gfx::PointF> p = AbsoluteToLocal(clientPoint);
    return p && p->x >= 0 && p->y >= 0 && p->x <= width_ && p->y <= height_;
}

// A control that cannot be inverted is not painted, nor is anything it holds: none of
// them takes the pointer either.
TControl* TControl::ObjectAtPoint(gfx::PointF clientPoint) {
    if (!visible_ || !enabled_ || !IsInvertible()) return nullptr;
    if (clipChildren_ && !PointInObject(clientPoint)) return nullptr;
    const auto& children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* c = AsControl(*it))
            if (TControl* hit = c->ObjectAtPoint(clientPoint)) return hit;
    if (hitTest_ && PointInObject(clientPoint)) return this;
    return nullptr;
}

}  // namespace plat
