// The real program on a private desktop accessibility bus, read and operated by a client
// as a screen reader reads and operates it (client.py, through Debian's pyatspi); and a
// program whose session bus never answers or goes away, which starts and ends as ever.

#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <optional>

#include "PrivateBus.h"
#include "xkit/ChildProcess.h"
#include "xkit/Wait.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

namespace {

using namespace xkit;
using namespace accessbus;

constexpr double kTimeout = 30;
constexpr const char* kTitle = "Form1 (Showcase example)";
constexpr const char* kPython = "/usr/bin/python3";

class AccessBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!XvfbServer::available()) GTEST_FAIL() << "Xvfb is not installed (tools/setup installs it)";
        server = std::make_unique<XvfbServer>();
        display = std::make_unique<XDisplay>(server->display());
    }
    void start(const Environment& environment) {
        program = std::make_unique<ChildProcess>(std::vector<std::string>{SHOWCASE_PATH}, environment);
        const std::optional<XWindowId> found = display->waitForWindow(kTitle, kTimeout);
        ASSERT_TRUE(found) << "no window titled \"" << kTitle << "\" appeared";
        window = *found;
    }
    // The client's checks; each failure is a line of its output.
    void client(const char* phase, const Environment& environment) {
        ChildProcess run({kPython, CLIENT_PATH, phase}, environment);
        const std::optional<ExitStatus> status = run.wait(120);
        ASSERT_TRUE(status) << "the client did not finish";
        EXPECT_TRUE(status->exited && status->code == 0)
            << "the client's checks of \"" << phase << "\" failed (" << status->code << ", see its output)";
    }
    void closeAndExpectExitZero() {
        display->sendDeleteWindow(window);
        const std::optional<ExitStatus> status = program->wait(kTimeout);
        ASSERT_TRUE(status) << "the program did not end";
        EXPECT_TRUE(status->exited && status->code == 0) << "exit " << status->code << " signal " << status->signal;
    }
    void TearDown() override {
        if (program) program->kill(SIGKILL);
    }

    TempDir dir;
    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<XDisplay> display;
    std::unique_ptr<ChildProcess> program;
    XWindowId window = 0;
};

TEST_F(AccessBusTest, AClientReadsAndOperatesTheWindowAndTheMessageBox) {
    AccessibilityBus bus(server->display(), dir.path());
    start(bus.environment());
    if (HasFatalFailure()) return;
    // The keyboard goes to the window, as a window manager would give it.
    display->focus(window);
    client("walk", bus.environment());
    // A right-button stroke leftwards over empty window area opens the "Hello" box.
    const int y = 300, from = 620;
    display->movePointer(window, from, y);
    display->pressButton(3);
    for (int i = 1; i <= 12; ++i) display->movePointer(window, from - 20 * i, y);
    display->releaseButton(3);
    ASSERT_TRUE(display->waitForWindow("", kTimeout)) << "the stroke opened no box";
    client("box", bus.environment());
    EXPECT_TRUE(waitUntil([&] { return !display->findWindow(""); }, kTimeout)) << "the box stays open";
    closeAndExpectExitZero();
}

TEST_F(AccessBusTest, ABusThatNeverAnswersChangesNothing) {
    SilentBus silent(dir.path() / "silent");
    start({{"DISPLAY", server->display()}, {"DBUS_SESSION_BUS_ADDRESS", silent.address()}});
    if (HasFatalFailure()) return;
    // It goes on answering the user, and ends when asked.
    display->click(window, 620, 300);
    closeAndExpectExitZero();
}

TEST_F(AccessBusTest, ABusThatGoesAwayChangesNothing) {
    auto bus = std::make_unique<AccessibilityBus>(server->display(), dir.path());
    start(bus->environment());
    if (HasFatalFailure()) return;
    bus->vanish();
    display->click(window, 620, 300);
    closeAndExpectExitZero();
}

}  // namespace
