/*
 * Finds the triggered parts of a style copy and passes state changes on to those that watch the
 * state. The list holds plain pointers and a snapshot of the watched states, so collect must run
 * again when the parts or their triggers change.
 */
#include "plat/styles/StyleTriggers.h"

#include "plat/core/TElement.h"
#include "plat/styles/IStyledControl.h"

namespace plat::styles {

namespace {
void gather(TElement& element, std::vector<ITriggered*>& out) {
    for (TElement* child : element.Children()) {
        if (auto* t = dynamic_cast<ITriggered*>(child)) out.push_back(t);
        // A nested styled control may itself be listed, but the parts inside it are left out.
        if (dynamic_cast<const IStyledControl*>(child)) continue;
        gather(*child, out);
    }
}
}  // namespace

void StyleTriggers::collect(TElement& styleCopy) {
    std::vector<ITriggered*> found;
    if (auto* t = dynamic_cast<ITriggered*>(&styleCopy)) found.push_back(t);
    gather(styleCopy, found);
    items_.clear();
    watched_ = 0;
    for (ITriggered* t : found) {
        const StateBits watched = t->WatchedStates();
        items_.push_back({t, watched});
        watched_ |= watched;
    }
}

void StyleTriggers::styleApplied(const TControl& states) const {
    for (const Item& item : items_) item.triggered->StyleApplied(states);
}

void StyleTriggers::stateChanged(const TControl& states, ControlState state) const {
    const StateBits bit = stateBit(state);
    // The union of all watched states spares the walk when nobody listens.
    if (!(watched_ & bit)) return;
    for (const Item& item : items_)
        if (item.watched & bit) item.triggered->StateChanged(states, state);
}

}  // namespace plat::styles
