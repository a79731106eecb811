#pragma once
// A trigger of a style animation: conditions "State=value" separated by ";", as in
// "IsMouseOver=true;IsPressed=false". It matches when every condition holds; values are
// "true" or "false" in any letter case, state names are read ignoring letter case.
//
// The text is compiled when it is read: the states it names become a mask and the values
// it wants a pattern, so matching a control is a mask test.

#include <optional>
#include <string>
#include <string_view>

#include "plat/scene/ControlStates.h"

namespace plat {
class TControl;
}

namespace plat::styles {

class Trigger {
public:
    Trigger() = default;

    // Nullopt, with the reason in `error`, when a condition is not "State=true|false".
    // Blanks around names and values and empty conditions (a trailing ";") are allowed.
    // A name that is no state of any control is taken, and never holds.
    static std::optional<Trigger> parse(std::string_view text, std::string* error = nullptr);

    bool empty() const { return !any_; }
    // The states the conditions read.
    StateBits states() const { return mask_; }
    bool names(ControlState state) const { return (mask_ & stateBit(state)) != 0; }
    bool names(std::string_view state) const;
    // Every condition holds; a state the control does not have never holds.
    bool matches(const TControl& states) const;
    bool matches(StateBits states, StateBits known) const {
        return any_ && !unknown_ && (mask_ & ~known) == 0 && (states & mask_) == wanted_;
    }

private:
    StateBits mask_ = 0;    // the states named
    StateBits wanted_ = 0;  // of those, the ones that must be raised
    bool any_ = false;      // at least one condition
    bool unknown_ = false;  // a condition names no state
};

}  // namespace plat::styles
