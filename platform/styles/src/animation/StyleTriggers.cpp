#include "plat/styles/StyleTriggers.h"

#include "plat/core/TElement.h"
#include "plat/styles/IStyledControl.h"

namespace plat::styles {

namespace {
void gather(TElement& element, std::vector<ITriggered*>& out) {
    for (TElement* child : element.Children()) {
        if (auto* t = dynamic_cast<ITriggered*>(child)) out.push_back(t);
        if (dynamic_cast<const IStyledControl*>(child)) continue;
        gather(*child, out);
    }
}
}  // namespace

void StyleTriggers::collect(TElement& styleCopy) {
    items_.clear();
    if (auto* t = dynamic_cast<ITriggered*>(&styleCopy)) items_.push_back(t);
    gather(styleCopy, items_);
}

void StyleTriggers::styleApplied(const TControl& states) const {
    for (ITriggered* t : items_) t->StyleApplied(states);
}

void StyleTriggers::stateChanged(const TControl& states, std::string_view state) const {
    for (ITriggered* t : items_) t->StateChanged(states, state);
}

}  // namespace plat::styles
