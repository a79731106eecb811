/*
 * Turns environment variables, read through the caller's lookup function, into an ordered list of
 * SDL drivers to try, and words the error for when none opens. Each candidate's description is
 * built up front, while the variables are at hand, and noDisplayMessage later joins them. No state
 * is kept between calls.
 */
#include "DisplayChoice.h"

namespace plat::host {

namespace {

// An empty variable counts as unset, which also keeps front() below off an empty string.
bool isSet(const char* value) { return value && *value; }

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

DisplayChoice chooseDisplays(const std::function<const char*(const char*)>& variable) {
    DisplayChoice choice;
    if (const char* display = variable("DISPLAY"); isSet(display))
        choice.candidates.push_back({"x11", "the X11 display " + quoted(display) + " (DISPLAY)"});
    const char* socket = variable("WAYLAND_SOCKET");
    const char* name = variable("WAYLAND_DISPLAY");
    if (isSet(socket)) {
        // A compositor that started the program handed it a connection; libwayland takes it first.
        choice.candidates.push_back({"wayland", "the Wayland connection handed over in WAYLAND_SOCKET"});
    } else if (isSet(name)) {
        const std::string socketName = name;
        const char* runtimeDir = variable("XDG_RUNTIME_DIR");
        // An absolute name stands alone; "wayland-0" with "/run/user/1000" is described as
        // "/run/user/1000/wayland-0".
        if (socketName.front() == '/')
            choice.candidates.push_back({"wayland", "the Wayland socket " + quoted(socketName) + " (WAYLAND_DISPLAY)"});
        else if (isSet(runtimeDir))
            choice.candidates.push_back(
                {"wayland", "the Wayland socket " + quoted(std::string(runtimeDir) + "/" + socketName) +
                                " (WAYLAND_DISPLAY in XDG_RUNTIME_DIR)"});
        else
            choice.skipped = "the Wayland socket " + quoted(socketName) +
                             " (WAYLAND_DISPLAY) lies in XDG_RUNTIME_DIR, which is not set";
    }
    return choice;
}

std::string noDisplayMessage(const DisplayChoice& choice) {
    std::string message = "cannot open a display: ";
    // A skipped socket means WAYLAND_DISPLAY was set, so this wording would be untrue then.
    if (choice.candidates.empty() && choice.skipped.empty())
        return message + "neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set";
    if (!choice.candidates.empty()) {
        message += "no answer from ";
        for (std::size_t i = 0; i < choice.candidates.size(); ++i) {
            if (i > 0) message += " nor from ";
            message += choice.candidates[i].description;
        }
        // Separates the two clauses only when both exist; a skipped clause alone directly follows
        // the opening words.
        if (!choice.skipped.empty()) message += "; ";
    }
    return message + choice.skipped;
}

}  // namespace plat::host
