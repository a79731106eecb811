// The real program on a private desktop accessibility bus, read and operated by a client
// as a screen reader reads and operates it (client.py, through Debian's pyatspi); and a
// program whose session bus never answers or goes away, which starts and ends as ever.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "xkit/ChildProcess.h"
#include "xkit/Wait.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

namespace {

using namespace xkit;
namespace fs = std::filesystem;
using Environment = std::vector<std::pair<std::string, std::string>>;

constexpr double kTimeout = 30;
constexpr const char* kTitle = "Form1 (Showcase example)";
constexpr const char* kPython = "/usr/bin/python3";

// A folder of the test's own for the buses' sockets; gone with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::string name = (fs::temp_directory_path() / "accessbus-XXXXXX").string();
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = name;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The processes whose command line names `dir`: the accessibility bus the launcher started
// there, which the launcher leaves running when it ends, holding the test's output open.
std::vector<pid_t> processesNaming(const fs::path& dir) {
    std::vector<pid_t> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "cmdline");
        const std::string line{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (line.find(dir.string()) != std::string::npos) found.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return found;
}

// A session bus with the desktop's accessibility bus launcher on it, as a desktop session
// has them; the launcher starts the accessibility bus and, on it, the registry.
class AccessibilityBus {
public:
    AccessibilityBus(const std::string& display, const fs::path& dir) : dir_(dir) {
        address_ = "unix:path=" + (dir / "session").string();
        session_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"/usr/bin/dbus-daemon", "--session", "--nofork", "--address=" + address_},
            Environment{{"DISPLAY", display}});
        if (!waitUntil([&] { return fs::exists(dir / "session"); }, kTimeout))
            throw std::runtime_error("the session bus did not start");
        environment_ = {{"DISPLAY", display}, {"DBUS_SESSION_BUS_ADDRESS", address_}, {"XDG_RUNTIME_DIR", dir.string()}};
        launcher_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}, environment_);
        if (!waitUntil([&] { return fs::exists(dir / "at-spi") && !fs::is_empty(dir / "at-spi"); }, kTimeout))
            throw std::runtime_error("the accessibility bus did not start");
    }
    ~AccessibilityBus() { vanish(); }
    const Environment& environment() const { return environment_; }
    // The session bus goes away under the program.
    // The registry ends with the accessibility bus.
    void vanish() {
        launcher_->kill(SIGTERM);
        session_->kill(SIGTERM);
        launcher_->wait(kTimeout);
        session_->wait(kTimeout);
        for (pid_t pid : processesNaming(dir_ / "at-spi")) ::kill(pid, SIGTERM);
        waitUntil([&] { return processesNaming(dir_ / "at-spi").empty(); }, kTimeout);
    }

private:
    fs::path dir_;
    std::string address_;
    Environment environment_;
    std::unique_ptr<ChildProcess> session_, launcher_;
};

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

// A socket that takes connections and never says a word: a bus that hangs.
class SilentBus {
public:
    explicit SilentBus(const fs::path& path) {
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 8) != 0)
            throw std::runtime_error("cannot make the silent socket");
    }
    ~SilentBus() { close(fd_); }

private:
    int fd_ = -1;
};

TEST_F(AccessBusTest, ABusThatNeverAnswersChangesNothing) {
    SilentBus silent(dir.path() / "silent");
    start({{"DISPLAY", server->display()}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (dir.path() / "silent").string()}});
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
