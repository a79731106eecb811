#pragma once
// Delivers one pan event: the control the pan began over first, then each ancestor in turn
// until one handles it. At each control its own gesture handling has the first say, then
// its OnGesture.

#include "plat/core/Events.h"

namespace plat {

class TControl;

// Whether some control handled the event.
bool RoutePanEvent(TControl& target, const TGestureEventInfo& info);

// The control whose interactive gestures decide what a touch over `control` does: the
// control itself or its nearest ancestor that has any; null when none has.
TControl* InteractiveGestureOwner(TControl* control);

}  // namespace plat
