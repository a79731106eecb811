#pragma once
// The base of the drawn style objects: a fill and an outline, painted inside the object's
// own rectangle. The outline is kept inside the bounds: shapes are drawn along ShapeRect().

#include <memory>

#include "plat/scene/TControl.h"
#include "plat/styles/TBrush.h"
#include "plat/styles/TStrokeBrush.h"

namespace plat {

class TShape : public TControl {
    PLAT_CLASS(TShape)
public:
    explicit TShape(TComponent* owner);

    TBrush* Fill() const { return &fill_; }
    TStrokeBrush* Stroke() const { return &stroke_; }

protected:
    // Repaints, except while the object is still being read or copied: it is shown later
    // as a whole.
    void Changed() {
        if (!IsLoading()) Repaint();
    }
    // The own rectangle less half the outline's thickness on every side.
    gfx::RectF ShapeRect() const;
    bool HasFill() const { return !fill_.IsInvisible(); }
    bool HasStroke() const { return !stroke_.IsInvisible(); }

private:
    // Held in the shape: every shape has both. Mutable, as the const accessors hand them out.
    mutable TBrush fill_;
    mutable TStrokeBrush stroke_;
};

}  // namespace plat
