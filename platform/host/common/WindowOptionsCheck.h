#pragma once
#include "plat/host/Host.h"

namespace plat::host {

// Throws std::invalid_argument, naming the fault, for options no window can be made from:
// a client size below 1 × 1, or an icon whose pixel count does not match its size. Whether
// the owner exists is for each host to check.
void checkWindowOptions(const WindowOptions& options);

// The icon with the most pixels; nullptr when there is none.
const IconImage* largestIcon(const WindowOptions& options);

}  // namespace plat::host
