// How the program ends on Wayland: when the compositor goes away, and when there is no
// display of any kind to begin with.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ShowcaseDriver.h"
#include "WaylandSession.h"
#include "xkit/ChildProcess.h"

namespace wayland_tests {

namespace {

class CompositorGoing : public WaylandSession {};

TEST_F(CompositorGoing, EndsTheProgramWithin5SecondsFailingAndSayingWhy) {
    {
        // The driver is needed only for the picture that start() is given, so it is gone before
        // the compositor is killed.
        showcase::testing::ShowcaseDriver driver;
        start(driver.host().frame(driver.window()));
    }
    // A fatal failure inside start() leaves only start(), not this test; without this check the
    // lines below would use a session that did not come up.
    if (HasFatalFailure()) return;
    weston->kill();
    const std::optional<xkit::ExitStatus> status = program->wait(5);
    ASSERT_TRUE(status) << "the program still runs 5 s after the compositor went away";
    // Being ended by a signal would be a crash; the program has to notice the loss and leave by
    // itself with a failing code.
    EXPECT_TRUE(status->exited) << "ended by signal " << status->signal << "; it said: " << log.otherLines();
    EXPECT_NE(status->code, 0);
    EXPECT_NE(log.otherLines().find("the connection to the display was lost"), std::string::npos) << log.otherLines();
}

// A file that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Without any display the program ends at once with code 1, in one line naming what it
// looked for, and nothing before it.
TEST(WithoutAnyDisplay, TheProgramSaysWhatItTriedInOneLine) {
    // The process id keeps test programs running side by side out of each other's folder.
    const std::string dir = ::testing::TempDir() + "showcase-nodisplay-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    // `unset` names the variables the child must not see, since the tests may themselves run under
    // a display whose variables would lead the program to it.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> set;
        std::vector<std::string> unset;
        std::string said;
    };
    // `dir` exists but no socket is made in it. A bare socket name is looked up in
    // XDG_RUNTIME_DIR, so the second case expects the joined path and the third a complaint about
    // the missing folder. The last gives a full path, and its message leaves the folder out.
    const Case cases[] = {
        {"nothing set", {}, {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"},
         "neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set"},
        {"a Wayland socket nobody listens on",
         {{"WAYLAND_DISPLAY", "wayland-nobody"}, {"XDG_RUNTIME_DIR", dir}},
         {"DISPLAY", "WAYLAND_SOCKET"},
         "no answer from the Wayland socket \"" + dir + "/wayland-nobody\" (WAYLAND_DISPLAY in XDG_RUNTIME_DIR)"},
        {"no runtime folder for the socket",
         {{"WAYLAND_DISPLAY", "wayland-0"}},
         {"DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR"},
         "the Wayland socket \"wayland-0\" (WAYLAND_DISPLAY) lies in XDG_RUNTIME_DIR, which is not set"},
        {"both, neither answering",
         {{"DISPLAY", ":1999"}, {"WAYLAND_DISPLAY", dir + "/wayland-nobody"}},
         {"WAYLAND_SOCKET"},
         "no answer from the X11 display \":1999\" (DISPLAY) nor from the Wayland socket \"" + dir +
             "/wayland-nobody\" (WAYLAND_DISPLAY)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string errors = dir + "/stderr.txt";
        xkit::ChildProcess program({SHOWCASE_PATH}, c.set, xkit::ChildOptions{c.unset, errors});
        const std::optional<xkit::ExitStatus> status = program.wait(kTimeout);
        ASSERT_TRUE(status) << "the program runs on without a display";
        EXPECT_TRUE(status->exited) << "ended by signal " << status->signal;
        EXPECT_EQ(status->code, 1);
        // Compares everything written to standard error, so a warning before the line or a second
        // line after it fails the case too.
        EXPECT_EQ(readFile(errors), "cannot open a display: " + c.said + "\n");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

}  // namespace wayland_tests
