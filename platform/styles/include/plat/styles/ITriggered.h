#pragma once
// An object in a style copy that reacts to the states of the control wearing the style
// (animations, and later effects).

#include <string_view>

namespace plat {
class TControl;
}

namespace plat::styles {

class ITriggered {
public:
    // The copy has just been put in place: take the look the current states imply at once.
    virtual void StyleApplied(const TControl& states) = 0;
    // A state of the wearing control changed.
    virtual void StateChanged(const TControl& states, std::string_view state) = 0;

protected:
    ~ITriggered() = default;
};

}  // namespace plat::styles
