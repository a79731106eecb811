#pragma once
// An object in a style copy that reacts to the states of the control wearing the style
// (animations, effects).

#include "plat/scene/ControlStates.h"

namespace plat {
class TControl;
}

namespace plat::styles {

class ITriggered {
public:
    // The states whose changes it follows; read once, when the look is applied.
    virtual StateBits WatchedStates() const = 0;
    // The copy has just been put in place: take the look the current states imply at once.
    virtual void StyleApplied(const TControl& states) = 0;
    // A watched state of the wearing control changed.
    virtual void StateChanged(const TControl& states, ControlState changed) = 0;

protected:
    ~ITriggered() = default;
};

}  // namespace plat::styles
