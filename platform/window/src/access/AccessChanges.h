#pragma once
// The events a change of one node makes, as assistive technology expects them: a state
// set or cleared, a new name or value, text removed and inserted, the caret moved,
// children added or removed.

#include <vector>

#include "plat/host/Access.h"

namespace plat::access {

void describeChanges(const host::AccessNode& before, const host::AccessNode& after, std::vector<host::AccessEvent>& out);

}  // namespace plat::access
