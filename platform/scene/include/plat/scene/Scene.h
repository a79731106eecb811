#pragma once
// What a control needs from the window it is shown in: where to report damage, whether it
// is the window's focused, captured or hovered control, and the window's services (the
// clock and animations, the clipboard).

#include <string>

#include "plat/graphics/Geometry.h"

namespace plat {

class AnimationClock;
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
    // Where the animations of the window's looks run; null when nothing may tween.
    virtual AnimationClock* Animations() const = 0;
    // The system clipboard as text; empty when there is none.
    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // The desktop's primary selection (what is selected, for the middle button to paste).
    virtual std::string PrimarySelectionText() const { return {}; }
    virtual void SetPrimarySelectionText(const std::string& text) { (void)text; }
};

}  // namespace plat
