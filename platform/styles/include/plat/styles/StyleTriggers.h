#pragma once
// The triggered objects of one style copy, collected once when the copy is put in place,
// so that a state change does not search the copy.

#include <vector>

#include "plat/styles/ITriggered.h"

namespace plat {
class TControl;
class TElement;
}

namespace plat::styles {

class StyleTriggers {
public:
    // Everything triggered in the copy, in tree order; controls nested in the copy that
    // wear styles of their own are left to themselves.
    void collect(TElement& styleCopy);
    void clear() {
        items_.clear();
        watched_ = 0;
    }
    bool empty() const { return items_.empty(); }

    // The copy has just been put in place: every triggered value takes what the states
    // imply, without a tween.
    void styleApplied(const TControl& states) const;
    // Only those that watch the state hear of it.
    void stateChanged(const TControl& states, ControlState state) const;

private:
    struct Item {
        ITriggered* triggered;
        StateBits watched;
    };
    std::vector<Item> items_;
    StateBits watched_ = 0;  // every item's, so a state no one watches costs one test
};

}  // namespace plat::styles
