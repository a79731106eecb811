/*
 * Resizes the window by dragging. A left press records the pointer and the window size, each move
 * applies the distance from that press to the recorded size, and letting the left button go ends
 * the drag.
 */
#include "plat/controls/TSizeGrip.h"

#include <algorithm>
#include <cmath>

#include "plat/controls/IWindow.h"

namespace plat {

const ClassInfo& TSizeGrip::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TSizeGrip>("TSizeGrip", &TStyledControl::StaticClass()).creatable().build();
    return info;
}

TSizeGrip::TSizeGrip(TComponent* owner) : TStyledControl(owner) { SetSize(12, 12); }

void TSizeGrip::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    IWindow* window = Window();
    if (button != TMouseButton::mbLeft || !window) return;
    int width = 0, height = 0;
    window->WindowSize(width, height);
    drag_ = Drag{LocalToAbsolute({x, y}), width, height};
}

void TSizeGrip::MouseMove(TShiftState shift, float x, float y) {
    TStyledControl::MouseMove(shift, x, y);
    IWindow* window = Window();
    if (!drag_ || !window) return;
    // The grip moves with the corner it sits in; the window's own coordinates do not.
    const gfx::PointF at = LocalToAbsolute({x, y});
    // Measured from the press, not from the last move, so rounding and clamping do not add up over
    // a long drag.
    const float dx = at.x - drag_->start.x, dy = at.y - drag_->start.y;
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    const auto size = [](int from, float by) {
        // Rounded and held in range before the cast: 640 moved by -12.4 gives 628 if the minimum
        // allows it, and the cap of 1e5 keeps the result within int.
        return static_cast<int>(std::clamp(std::round(static_cast<float>(from) + by),
                                           static_cast<float>(kMinWindowSize), 1e5f));
    };
    window->ResizeWindow(size(drag_->width, dx), size(drag_->height, dy));
}

void TSizeGrip::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseUp(button, shift, x, y);
    if (button == TMouseButton::mbLeft) drag_.reset();
}

}  // namespace plat
