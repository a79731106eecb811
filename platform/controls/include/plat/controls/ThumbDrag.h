#pragma once
// A thumb dragged along a track (a track bar's, a scroll bar's): where it was grabbed, how
// far along its travel the pointer puts it, and the thumb's hover and press, which follow
// the drag rather than the pointer over the thumb itself (the thumb takes no hits; its
// owner works it). Points are the owner's local ones.

#include "plat/graphics/Geometry.h"

namespace plat {

class TControl;

class ThumbDrag {
public:
    bool Dragging() const { return dragging_; }
    // Whether the point is on the thumb as it is drawn.
    static bool Over(const TControl& owner, const TControl* thumb, gfx::PointF at);
    // A left press: grabs the thumb when it lands on it, and says whether it did.
    bool Press(const TControl& owner, TControl* thumb, gfx::PointF at, bool horizontal);
    // How far along its travel the held thumb goes for the pointer at `along` (the owner's
    // coordinate along the track), from 0 to 1.
    float FractionAt(float along, float travel) const { return Along(along - grip_, travel); }
    // A thumb's start at `start` along a travel, from 0 to 1; 0 when there is no travel.
    static float Along(float start, float travel);
    // The pointer moved: the thumb shows hover while held, or while the pointer is on it.
    void Hover(const TControl& owner, TControl* thumb, gfx::PointF at) const;
    // The button came up: the drag ends where it is.
    void Release(const TControl& owner, TControl* thumb, gfx::PointF at);
    void Leave(TControl* thumb) const;
    // The drag is cut short (the capture went): it keeps what it reached.
    void Cancel(TControl* thumb);

private:
    bool dragging_ = false;
    float grip_ = 0;  // where along the thumb it is held
};

}  // namespace plat
