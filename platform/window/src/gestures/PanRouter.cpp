/*
 * Climbs from a control through its ancestors, to offer a pan event or to find the nearest one
 * with interactive gestures.
 */
#include "gestures/PanRouter.h"

#include "plat/scene/TControl.h"

namespace plat {

bool RoutePanEvent(TControl& target, const TGestureEventInfo& info) {
    for (TControl* c = &target; c; c = c->ParentControl()) {
        if (c->HandleGesture(info)) return true;
        // Stays false when the control has no OnGesture, so the climb goes on.
        bool handled = false;
        if (c->OnGesture) c->OnGesture(c, info, handled);
        if (handled) return true;
    }
    return false;
}

TControl* InteractiveGestureOwner(TControl* control) {
    for (TControl* c = control; c; c = c->ParentControl())
        if (!c->Touch()->InteractiveGestures().empty()) return c;
    return nullptr;
}

}  // namespace plat
