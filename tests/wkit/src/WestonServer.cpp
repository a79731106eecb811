/*
 * Runs a private weston inside a private Xvfb and tells a test once it is usable. Construction
 * goes in a fixed order: X server, optional keyboard layout, runtime folder, forked weston, then
 * waits for the socket, the output's window and a drawn desktop. After that the pointer, focus and
 * key methods act on the X side, and weston passes the input on to its clients. pid_ above zero
 * means a child still to be reaped; each path that reaps it for good sets pid_ to -1 or ends the
 * object.
 */
#include "wkit/WestonServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "xkit/ChildProcess.h"
#include "xkit/Wait.h"

namespace wkit {

namespace {

constexpr const char* kOutputTitle = "Weston Compositor - screen0";

// Empty PATH entries are skipped, and an unset PATH falls back to the two usual system folders.
bool onPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// A file that cannot be opened gives an empty string, which the constructor's error message allows
// for.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Polls without blocking, so a child that ignores its signal costs at most the timeout. True means
// the pid is collected and must not be signalled again.
bool reaped(pid_t pid, double timeoutSeconds) {
    int raw = 0;
    return xkit::waitUntil([&] { return waitpid(pid, &raw, WNOHANG) == pid; }, timeoutSeconds, 0.005);
}

}  // namespace

bool WestonServer::available() { return onPath("weston") && xkit::XvfbServer::available(); }

// A constructor that throws gets no destructor call, so each failure after the folder is made
// removes it here. For 1024 x 768 at scale 2 the X screen is 2112 x 1600.
WestonServer::WestonServer(int width, int height, int scale, double startTimeoutSeconds,
                           const KeyboardLayout& keyboard) {
    // Room for the output's window at its scale.
    xvfb_ = std::make_unique<xkit::XvfbServer>(std::to_string(width * scale + 64) + "x" +
                                               std::to_string(height * scale + 64) + "x24");
    screen_ = std::make_unique<xkit::XDisplay>(xvfb_->display());
    // Must come before the fork, because weston takes the layout from the X server as it starts.
    if (!keyboard.layout.empty()) {
        xkit::ChildProcess setLayout({"/usr/bin/setxkbmap", "-display", xvfb_->display(), "-layout", keyboard.layout,
                                      "-variant", keyboard.variant},
                                     {});
        const std::optional<xkit::ExitStatus> status = setLayout.wait(startTimeoutSeconds);
        if (!status || !status->exited || status->code != 0)
            throw std::runtime_error("setxkbmap could not give the X server the layout " + keyboard.layout + "(" +
                                     keyboard.variant + ")");
    }
    char dir[] = "/tmp/wkit-XXXXXX";
    if (!mkdtemp(dir)) throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    runtimeDir_ = dir;
    socket_ = "wayland-test";
    const std::string log = runtimeDir_ + "/weston.log";

    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) {
        std::filesystem::remove_all(runtimeDir_);
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal is not sent for a parent that died between fork and prctl; a changed
        // parent pid reveals that case.
        if (getppid() != parent) _exit(127);
        setenv("DISPLAY", xvfb_->display().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtimeDir_.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("WAYLAND_SOCKET");
        const std::string socketOption = "--socket=" + socket_;
        const std::string logOption = "--log=" + log;
        const std::string widthOption = "--width=" + std::to_string(width);
        const std::string heightOption = "--height=" + std::to_string(height);
        const std::string scaleOption = "--scale=" + std::to_string(scale);
        // No weston.ini of the user's; no idle fade to black in the middle of a test.
        execlp("weston", "weston", "--backend=x11-backend.so", "--use-pixman", "--no-config", "--idle-time=0",
               socketOption.c_str(), logOption.c_str(), widthOption.c_str(), heightOption.c_str(), scaleOption.c_str(),
               static_cast<char*>(nullptr));
        // Reached only if exec fails. _exit keeps the child from running the test process's exit
        // handlers or flushing its copied buffers.
        _exit(127);
    }
    const std::string socketPath = runtimeDir_ + "/" + socket_;
    int raw = 0;
    bool ended = false;
    const bool up = xkit::waitUntil(
        [&] {
            // An early exit also ends the wait, with `ended` telling it apart from success, so a
            // failed start does not use up the timeout.
            if (waitpid(pid_, &raw, WNOHANG) == pid_) return ended = true;
            struct stat info {};
            if (stat(socketPath.c_str(), &info) != 0) return false;
            const auto window = screen_->findWindow(kOutputTitle);
            if (window) output_ = *window;
            return window.has_value();
        },
        startTimeoutSeconds);
    // Once its shell has drawn the desktop, it reads input: the pointer can be put aside.
    const auto desktopDrawn = [&] {
        // The centre pixel stays black until the desktop is drawn; the mask keeps just the 24
        // colour bits.
        const xkit::XImagePixels picture = screen_->clientPixels(output_);
        return (picture.at(picture.width / 2, picture.height / 2) & 0xFFFFFF) != 0;
    };
    // This wait has the full timeout again, so a slow start can take longer than
    // startTimeoutSeconds in all.
    if (up && !ended && xkit::waitUntil(desktopDrawn, startTimeoutSeconds, 0.02)) {
        alignPointer();
        return;
    }
    const std::string output = readAll(log);
    // Already reaped by the wait above, so kill() must not signal a pid the system may have
    // reused.
    if (ended) pid_ = -1;
    kill();
    std::filesystem::remove_all(runtimeDir_);
    throw std::runtime_error("weston did not start" + (output.empty() ? std::string() : ":\n" + output));
}

WestonServer::~WestonServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        if (!reaped(pid_, 5)) kill();
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDir_, ignored);
}

void WestonServer::kill() {
    // Needed for more than repeated calls: a pid of -1 would address every process the user may
    // signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void WestonServer::movePointer(int x, int y) { screen_->movePointer(output_, x, y); }

void WestonServer::alignPointer() {
    // A movement from the far corner to the near one takes the compositor's pointer to the
    // near one, wherever it was: it stops at the edge. From there both pointers agree.
    const xkit::WindowGeometry g = screen_->geometry(output_);
    // Starting at the far corner makes the next movement span the whole output: at 1024 x 768,
    // from 1023,767 to 0,0.
    screen_->movePointer(output_, g.width - 1, g.height - 1);
    screen_->movePointer(output_, 0, 0);
    movePointer(g.width - 1, g.height - 1);
}

namespace {

// On a connection of its own, so xkit's stays as it is; returns once the server has acted.
void fakeKey(const std::string& display, const std::string& keyName, bool down) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) throw std::runtime_error("cannot open X display " + display);
    const KeySym symbol = XStringToKeysym(keyName.c_str());
    // A keysym becomes a physical key without its modifiers, so "A" presses the same key as "a",
    // with no Shift. Unknown names and keys absent from the layout both end as 0.
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(connection, symbol);
    if (code == 0) {
        XCloseDisplay(connection);
        throw std::invalid_argument("no key named \"" + keyName + "\" on this server's keyboard");
    }
    XTestFakeKeyEvent(connection, code, down ? True : False, CurrentTime);
    XSync(connection, False);
    XCloseDisplay(connection);
}

}  // namespace

void WestonServer::keyDown(const std::string& keyName) { fakeKey(xvfb_->display(), keyName, true); }

void WestonServer::keyUp(const std::string& keyName) { fakeKey(xvfb_->display(), keyName, false); }

void WestonServer::focus() { screen_->focus(output_); }

std::vector<std::pair<std::string, std::string>> WestonServer::clientEnvironment() const {
    // The socket is a bare name that clients look up inside XDG_RUNTIME_DIR, so they need both
    // variables.
    return {{"WAYLAND_DISPLAY", socket_}, {"XDG_RUNTIME_DIR", runtimeDir_}};
}

}  // namespace wkit
