#pragma once
#include <optional>

#include "plat/controls/TStyledControl.h"

namespace plat {

// The grip in a window's corner. It lives in looks (a status bar's style places one) and
// takes its own look from "sizegripstyle". Dragging it with the primary button resizes the
// window by as much as the pointer moves; the window keeps its top-left corner.
class TSizeGrip : public TStyledControl {
    PLAT_CLASS(TSizeGrip)
public:
    explicit TSizeGrip(TComponent* owner);

    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void CaptureLost() override { drag_.reset(); }
    bool CapturesMouse() const override { return true; }

    // Below this the grip would be lost under the menu bar and the status bar.
    static constexpr int kMinWindowSize = 64;

private:
    struct Drag {
        gfx::PointF start;  // in the window's client coordinates, which a resize leaves in place
        int width, height;  // the window's size when the drag began
    };
    std::optional<Drag> drag_;
};

}  // namespace plat
