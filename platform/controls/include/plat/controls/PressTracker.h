#pragma once
// A left press on a control and its release: what every pressable control (buttons, check
// boxes and radio buttons, the combo box, the track bar) takes as a press, and a release
// over it as a click. How the control shows the press is chosen at the press: pressed while
// the held pointer is over it (buttons, check marks), pressed for as long as it is held
// (a combo box, a track bar), or not at all (a button that stays pressed shows its own state).

#include "plat/scene/TControl.h"

namespace plat {

class PressTracker {
public:
    enum class Shows : unsigned char { WhileOver, WhileHeld, Nothing };

    // True when the press starts tracking (the left button).
    bool down(TControl& control, TMouseButton button, Shows shows = Shows::WhileOver) {
        if (button != TMouseButton::mbLeft) return false;
        tracking_ = true;
        shows_ = shows;
        show(control, true);
        return true;
    }
    void move(TControl& control, float x, float y) {
        if (tracking_ && shows_ == Shows::WhileOver) control.SetIsPressedState(control.LocalRect().contains({x, y}));
    }
    // True when the release completes a click.
    bool up(TControl& control, TMouseButton button, float x, float y) {
        if (button != TMouseButton::mbLeft || !tracking_) return false;
        tracking_ = false;
        show(control, false);
        return control.LocalRect().contains({x, y});
    }
    // The press is abandoned: no click follows.
    void cancel(TControl& control) {
        if (!tracking_) return;
        tracking_ = false;
        show(control, false);
    }
    bool tracking() const { return tracking_; }

private:
    void show(TControl& control, bool pressed) const {
        if (shows_ != Shows::Nothing) control.SetIsPressedState(pressed);
    }
    bool tracking_ = false;
    Shows shows_ = Shows::WhileOver;
};

}  // namespace plat
