#pragma once
// Whether the session bus at a D-Bus address answers at all. SDL connects to it while it
// opens the display and waits for its answer without any limit; a bus that takes
// connections and never answers would hold the program before its first frame for ever.

#include <string>

namespace plat::host {

// True when the bus at `address` answers the first step of a D-Bus connection (its
// authentication) within `timeoutMs`, or when the address is of a kind not probed here
// (anything but a local socket); false when it cannot be reached or stays silent.
bool sessionBusAnswers(const std::string& address, int timeoutMs);

}  // namespace plat::host
