#pragma once
// Which window systems the host tries, in order, from what the session's environment offers:
// X11 where DISPLAY is set, then Wayland where WAYLAND_DISPLAY (or a handed-over
// WAYLAND_SOCKET) is. Both offered: X11 first, as desktops that offer both expect of
// programs that have not chosen. Nothing is tried that the environment does not name, so a
// failure says exactly what was looked for, and libwayland is never asked for a socket in
// a runtime folder that is not set (it would print a line of its own about it).

#include <functional>
#include <string>
#include <vector>

namespace plat::host {

struct DisplayCandidate {
    const char* driver;       // SDL's name: "x11" or "wayland"
    std::string description;  // for errors: "the X11 display \":1\" (DISPLAY)"
};

struct DisplayChoice {
    std::vector<DisplayCandidate> candidates;
    // What was offered but cannot be tried, as a clause for an error ("" when nothing was).
    std::string skipped;
};

// `variable` reads the environment (nullptr: not set).
DisplayChoice chooseDisplays(const std::function<const char*(const char*)>& variable);

// The error when no candidate opened: names each that was tried, or says that none is set.
std::string noDisplayMessage(const DisplayChoice& choice);

}  // namespace plat::host
