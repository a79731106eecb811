#pragma once
// Lets a test raise or clear any state of a control, as the control itself would, for
// states no input the test can give reaches (a drag over it from another program, say).
// Programs never do this: a state is the control's own.

#include "plat/scene/TControl.h"

namespace plat::testkit {

struct ControlStates {
    static void Set(TControl& control, ControlState state, bool on) { control.SetState(state, on); }
};

}  // namespace plat::testkit
