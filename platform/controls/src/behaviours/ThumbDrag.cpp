/*
 * Tracks the drag of a thumb within its owner, from a press on it until Release or Cancel. Points
 * come in the owner's coordinates and are mapped through absolute ones into the thumb's.
 */
#include "plat/controls/ThumbDrag.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "plat/scene/TControl.h"

namespace plat {

bool ThumbDrag::Over(const TControl& owner, const TControl* thumb, gfx::PointF at) {
    if (!thumb || !thumb->IsShown()) return false;
    const std::optional<gfx::PointF> p = thumb->AbsoluteToLocal(owner.LocalToAbsolute(at));
    return p && thumb->LocalRect().contains(*p);
}

bool ThumbDrag::Press(const TControl& owner, TControl* thumb, gfx::PointF at, bool horizontal) {
    if (!Over(owner, thumb, at)) return false;
    const gfx::PointF p = *thumb->AbsoluteToLocal(owner.LocalToAbsolute(at));  // over it, so invertible
    dragging_ = true;
    // Where along the thumb it was seized, in the thumb's own coordinates.
    grip_ = horizontal ? p.x : p.y;
    thumb->SetIsPressedState(true);
    return true;
}

float ThumbDrag::Along(float start, float travel) {
    // The negated test also turns away a NaN travel; clamp would let NaN through.
    if (!(travel > 0) || std::isnan(start)) return 0;
    // With travel 120, start 30 gives 0.25 and start 150 gives 1.
    return std::clamp(start / travel, 0.0f, 1.0f);
}

void ThumbDrag::Hover(const TControl& owner, TControl* thumb, gfx::PointF at) const {
    // A dragged thumb stays lit even when the pointer slips off it.
    if (thumb) thumb->SetIsMouseOver(dragging_ || (owner.IsMouseOver() && Over(owner, thumb, at)));
}

void ThumbDrag::Release(const TControl& owner, TControl* thumb, gfx::PointF at) {
    dragging_ = false;
    grip_ = 0;
    if (!thumb) return;
    thumb->SetIsPressedState(false);
    thumb->SetIsMouseOver(owner.LocalRect().contains(at) && Over(owner, thumb, at));
}

void ThumbDrag::Leave(TControl* thumb) const {
    if (thumb && !dragging_) thumb->SetIsMouseOver(false);
}

void ThumbDrag::Cancel(TControl* thumb) {
    // Reset before the null check, so the drag ends even without a thumb.
    dragging_ = false;
    grip_ = 0;
    if (!thumb) return;
    thumb->SetIsPressedState(false);
    thumb->SetIsMouseOver(false);
}

}  // namespace plat
