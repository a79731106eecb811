// How the real program ends when things around it go: after a style was chosen, when the
// display it shows on goes away, and when there is no display to begin with.

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "ShowcaseDriver.h"
#include "xkit/ChildProcess.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

namespace {

using namespace xkit;

constexpr double kTimeout = 20;
constexpr const char* kTitle = "Form1 (Showcase example)";

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file for the program's standard error, removed with the test.
class ErrorLog {
public:
    ErrorLog() : path_(::testing::TempDir() + "showcase-stderr-" + std::to_string(getpid()) + ".txt") {}
    ~ErrorLog() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }
    std::string text() const { return readFile(path_); }

private:
    std::string path_;
};

class RunningProgram : public ::testing::Test {
protected:
    void start() {
        if (!XvfbServer::available()) GTEST_FAIL() << "Xvfb is not installed (tools/setup installs it)";
        server = std::make_unique<XvfbServer>();
        display = std::make_unique<XDisplay>(server->display());
        program = std::make_unique<ChildProcess>(std::vector<std::string>{SHOWCASE_PATH},
                                                 std::vector<std::pair<std::string, std::string>>{
                                                     {"DISPLAY", server->display()}},
                                                 ChildOptions{{"WAYLAND_DISPLAY"}, log.path()});
        const std::optional<XWindowId> found = display->waitForWindow(kTitle, kTimeout);
        ASSERT_TRUE(found) << "no window titled \"" << kTitle << "\" appeared; stderr: " << log.text();
        window = *found;
    }

    ErrorLog log;
    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<XDisplay> display;
    std::unique_ptr<ChildProcess> program;
    XWindowId window{};
};

// Each style book the window can wear, by the switcher button that chooses it.
class ClosingAfterAStyle : public RunningProgram, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClosingAfterAStyle, EndsTheProcessWithCode0) {
    start();
    if (HasFatalFailure()) return;
    plat::TControl* button = nullptr;
    {
        showcase::testing::ShowcaseDriver driver;
        button = dynamic_cast<plat::TControl*>(driver.form().FindComponent(GetParam()));
        ASSERT_NE(button, nullptr) << GetParam();
        const plat::gfx::PointF centre = driver.form().ClientToWindow(driver.centreOf(*button));
        display->click(window, static_cast<int>(centre.x), static_cast<int>(centre.y));
    }
    // Give the program time to restyle and paint before it is asked to close.
    usleep(300'000);
    display->sendDeleteWindow(window);
    const std::optional<ExitStatus> status = program->wait(kTimeout);
    ASSERT_TRUE(status) << "the program did not end after WM_DELETE_WINDOW";
    EXPECT_TRUE(status->exited) << "ended by signal " << status->signal << "; stderr: " << log.text();
    EXPECT_EQ(status->code, 0) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Books, ClosingAfterAStyle,
                         ::testing::Values("RadioButton4", "RadioButton6", "RadioButton9", "RadioButton10"));

TEST_F(RunningProgram, EndsSayingWhyWhenTheDisplayGoesAway) {
    start();
    if (HasFatalFailure()) return;
    display.reset();
    server.reset();  // the X server ends under the running window
    const std::optional<ExitStatus> status = program->wait(5);
    ASSERT_TRUE(status) << "the program still runs 5 s after its display went away";
    EXPECT_TRUE(status->exited) << "ended by signal " << status->signal;
    EXPECT_NE(status->code, 0);
    EXPECT_NE(log.text().find("display"), std::string::npos) << log.text();
}

// A terminal's Ctrl+C or the session's SIGTERM ends the program even while a box waits
// for an answer: the box holds up its own window's input, not the end of the program.
TEST_F(RunningProgram, EndsOnSigtermWithAMessageBoxOpen) {
    start();
    if (HasFatalFailure()) return;
    // A right-button stroke leftwards over empty window area opens the "Hello" box.
    const int y = 300, from = 620;
    display->movePointer(window, from, y);
    display->pressButton(3);
    for (int i = 1; i <= 12; ++i) display->movePointer(window, from - 20 * i, y);
    display->releaseButton(3);
    ASSERT_TRUE(display->waitForWindow("", kTimeout)) << "no message box appeared";
    program->kill(SIGTERM);
    const std::optional<ExitStatus> status = program->wait(5);
    ASSERT_TRUE(status) << "the program still runs 5 s after SIGTERM with its box open";
    EXPECT_TRUE(status->exited) << "ended by signal " << status->signal << "; stderr: " << log.text();
    EXPECT_EQ(status->code, 0) << log.text();
}

TEST(WithoutADisplay, TheProgramEndsAtOnceWithCode1AndSaysWhy) {
    ErrorLog log;
    ChildProcess program({SHOWCASE_PATH}, {}, ChildOptions{{"DISPLAY", "WAYLAND_DISPLAY"}, log.path()});
    const std::optional<ExitStatus> status = program.wait(kTimeout);
    ASSERT_TRUE(status) << "the program runs on without a display";
    EXPECT_TRUE(status->exited) << "ended by signal " << status->signal;
    EXPECT_EQ(status->code, 1);
    EXPECT_NE(log.text().find("cannot open a display: "), std::string::npos) << log.text();
}

}  // namespace
