#pragma once
// What a control needs from the window it is shown in: where to report damage, and
// whether it is the window's focused, captured or hovered control.

#include "plat/graphics/Geometry.h"

namespace plat {

class TControl;

class IScene {
public:
    virtual ~IScene() = default;
    // An area of the window, in client pixels, that must be painted again.
    virtual void InvalidateRect(const gfx::RectF& clientArea) = 0;
    // A control is leaving the window: it must not stay focused, captured or hovered.
    virtual void ControlRemoved(TControl& control) = 0;
    // The clock of the run loop, in seconds; animations follow it.
    virtual double SceneTime() const = 0;
};

}  // namespace plat
