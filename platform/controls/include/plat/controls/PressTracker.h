#pragma once
// A left press on a control and a release over it: what check boxes and radio buttons
// take as a click. The control shows pressed while the held pointer is over it.

#include "plat/scene/TControl.h"

namespace plat {

class PressTracker {
public:
    void down(TControl& control, TMouseButton button) {
        if (button != TMouseButton::mbLeft) return;
        tracking_ = true;
        control.SetIsPressedState(true);
    }
    void move(TControl& control, float x, float y) {
        if (tracking_) control.SetIsPressedState(control.LocalRect().contains({x, y}));
    }
    // True when the release completes a click.
    bool up(TControl& control, TMouseButton button, float x, float y) {
        if (button != TMouseButton::mbLeft || !tracking_) return false;
        tracking_ = false;
        control.SetIsPressedState(false);
        return control.LocalRect().contains({x, y});
    }

    // The press is abandoned: no click follows.
    void cancel(TControl& control) {
        if (!tracking_) return;
        tracking_ = false;
        control.SetIsPressedState(false);
    }

private:
    bool tracking_ = false;
};

}  // namespace plat
