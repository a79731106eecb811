#pragma once
#include <functional>

namespace xkit {

// Asks `condition` every `pollSeconds` until it holds (true) or `timeoutSeconds` have
// passed (false). For waiting on another process, where there is nothing to block on.
bool waitUntil(const std::function<bool()>& condition, double timeoutSeconds, double pollSeconds = 0.01);

}  // namespace xkit
