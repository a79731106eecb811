#pragma once
// The triggered objects of one style copy, collected once when the copy is put in place,
// so that a state change does not search the copy.

#include <string_view>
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
    void clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }

    // The copy has just been put in place: every triggered value takes what the states
    // imply, without a tween.
    void styleApplied(const TControl& states) const;
    void stateChanged(const TControl& states, std::string_view state) const;

private:
    std::vector<ITriggered*> items_;
};

}  // namespace plat::styles
