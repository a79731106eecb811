// Which window systems the host tries, from the session's environment, and what it says
// when none opens.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DisplayChoice.h"

namespace {

using plat::host::chooseDisplays;
using plat::host::DisplayChoice;

// Answers lookups from the map instead of the process environment. The pointers lead into the
// map's own strings, so they hold only as long as the map does.
DisplayChoice choose(const std::map<std::string, std::string>& environment) {
    return chooseDisplays([&](const char* name) -> const char* {
        const auto found = environment.find(name);
        // A missing name gives null and an empty value gives "", so the cases can tell the two
        // apart.
        return found == environment.end() ? nullptr : found->second.c_str();
    });
}

// Joins the driver names in candidate order, so one string comparison checks both which are tried
// and in what order. No candidates gives "".
std::string drivers(const DisplayChoice& choice) {
    std::string names;
    for (const auto& candidate : choice.candidates) names += (names.empty() ? "" : ",") + std::string(candidate.driver);
    return names;
}

TEST(DisplayChoice, TriesWhatTheSessionOffersX11First) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* drivers;
    };
    // An absolute WAYLAND_DISPLAY needs no XDG_RUNTIME_DIR, and WAYLAND_SOCKET is enough alone.
    const Case cases[] = {
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1"}}, "x11,wayland"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1"}}, "wayland"},
        {{{"WAYLAND_DISPLAY", "/tmp/socket"}}, "wayland"},
        {{{"WAYLAND_SOCKET", "5"}}, "wayland"},
        {{{"DISPLAY", ":0"}}, "x11"},
        // Set but empty is not set; a relative socket without its folder is not tried.
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, ""},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, ""},
    };
    for (const Case& c : cases) {
        const DisplayChoice choice = choose(c.environment);
        EXPECT_EQ(drivers(choice), c.drivers);
    }
}

TEST(DisplayChoice, TheErrorNamesWhatWasTriedOrThatNothingIsSet) {
    EXPECT_EQ(plat::host::noDisplayMessage(choose({})),
              "cannot open a display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set");
    // Both were candidates, so both are reported as giving no answer, the relative socket name
    // joined to its folder: "/run/user/7" and "wayland-1".
    EXPECT_EQ(plat::host::noDisplayMessage(
                  choose({{"DISPLAY", ":3"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/7"}})),
              "cannot open a display: no answer from the X11 display \":3\" (DISPLAY) nor from the Wayland socket "
              "\"/run/user/7/wayland-1\" (WAYLAND_DISPLAY in XDG_RUNTIME_DIR)");
    // Without the folder the socket was never a candidate, so it gets its own clause with the
    // reason, while X11 still counts as tried.
    EXPECT_EQ(plat::host::noDisplayMessage(choose({{"DISPLAY", ":3"}, {"WAYLAND_DISPLAY", "wayland-1"}})),
              "cannot open a display: no answer from the X11 display \":3\" (DISPLAY); the Wayland socket "
              "\"wayland-1\" (WAYLAND_DISPLAY) lies in XDG_RUNTIME_DIR, which is not set");
}

}  // namespace
