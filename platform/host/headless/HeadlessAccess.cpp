// The headless host's side of accessibility: it keeps each window's model as a client of
// the accessibility bus would, so tests and benchmarks walk it without a bus.

#include <stdexcept>
#include <utility>

#include "plat/host/HeadlessHost.h"

namespace plat::host {

// Turning it off drops the models but keeps the answers. The wake event gets a waiting loop to
// look at the new setting.
void HeadlessHost::setAccessibilityListening(bool listening) {
    accessListening_ = listening;
    if (!listening) access_.clear();
    wake();
}

void HeadlessHost::updateAccessibility(WindowId window, const AccessUpdate& update) {
    // Called for its check: an unknown window throws here, before access_[window] could create a
    // model for it.
    state(window);
    ++accessUpdates_;
    AccessModel& model = access_[window];
    model.root = update.root;
    model.focus = update.focus;
    // Removals come first, so an id that is both removed and sent again ends up present with its
    // new contents.
    for (AccessId id : update.removed) model.nodes.erase(id);
    for (const AccessNode& node : update.nodes) model.nodes[node.id] = node;
    // Events pile up over updates until takeAccessEvents collects them.
    model.events.insert(model.events.end(), update.events.begin(), update.events.end());
    for (const AccessAnswer& answer : update.answers) accessAnswers_[answer.serial] = answer;
}

AccessId HeadlessHost::accessRoot(WindowId window) const {
    const auto found = access_.find(window);
    return found == access_.end() ? kNoAccessNode : found->second.root;
}

AccessId HeadlessHost::accessFocus(WindowId window) const {
    const auto found = access_.find(window);
    return found == access_.end() ? kNoAccessNode : found->second.focus;
}

// The pointer leads into the stored model, so it should not be kept across an update that may
// remove the node.
const AccessNode* HeadlessHost::accessNode(WindowId window, AccessId id) const {
    const auto found = access_.find(window);
    if (found == access_.end()) return nullptr;
    const auto node = found->second.nodes.find(id);
    return node == found->second.nodes.end() ? nullptr : &node->second;
}

std::size_t HeadlessHost::accessNodeCount(WindowId window) const {
    const auto found = access_.find(window);
    return found == access_.end() ? 0 : found->second.nodes.size();
}

std::vector<AccessEvent> HeadlessHost::takeAccessEvents(WindowId window) {
    const auto found = access_.find(window);
    if (found == access_.end()) return {};
    // Leaves an empty list behind, so each event is handed out once.
    return std::exchange(found->second.events, {});
}

std::uint64_t HeadlessHost::requestAccess(WindowId window, AccessRequest request) {
    state(window);
    request.serial = ++accessSerial_;
    Event e;
    e.type = EventType::AccessRequest;
    e.window = window;
    e.access = std::move(request);
    // Read before the event is moved into the queue. The caller passes this number to
    // accessAnswer.
    const std::uint64_t serial = e.access.serial;
    inject(std::move(e));
    return serial;
}

// nullopt until an update has brought the answer. Reading does not remove it, so asking again
// gives the same result.
std::optional<AccessAnswer> HeadlessHost::accessAnswer(std::uint64_t serial) const {
    const auto found = accessAnswers_.find(serial);
    if (found == accessAnswers_.end()) return std::nullopt;
    return found->second;
}

}  // namespace plat::host
