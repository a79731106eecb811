/*
 * Runs openbox as a child process on a given display and holds the constructor back until the
 * window manager is in charge there. The child's output goes to a temporary file, which supplies
 * the text of the exception when the start fails. That file lives as long as the object: a failed
 * start removes it in the constructor, a successful one leaves it to the destructor.
 */
#include "xkit/WindowManager.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "xkit/Wait.h"
#include "xkit/XDisplay.h"

namespace xkit {

namespace {

// Debian's openbox package puts its stock settings here.
constexpr const char* kStockSettings = "/etc/xdg/openbox/rc.xml";

std::optional<std::string> onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    // Empty PATH entries are skipped, so the current directory is not searched through them.
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return dir + "/" + program;
    return std::nullopt;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool WindowManager::available() { return onPath("openbox").has_value(); }

WindowManager::WindowManager(const std::string& display, double startTimeoutSeconds) {
    const std::optional<std::string> program = onPath("openbox");
    if (!program) throw std::runtime_error("openbox is not installed");
    char logPath[] = "/tmp/xkit-openbox-XXXXXX";
    const int log = mkstemp(logPath);
    if (log < 0) throw std::runtime_error(std::string("mkstemp: ") + std::strerror(errno));
    // Only the unique name is needed from here on: the child is given the path, not this
    // descriptor.
    close(log);
    logPath_ = logPath;
    // No session manager to register with, and nothing of the user's own settings.
    process_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{*program, "--sm-disable", "--config-file", kStockSettings},
        std::vector<std::pair<std::string, std::string>>{{"DISPLAY", display}},
        ChildOptions{{"SESSION_MANAGER"}, logPath_});
    XDisplay probe(display);
    // It redirects the root's map requests first and announces itself last, once it is set up.
    const bool ready = waitUntil(
        [&] {
            // Both must hold: the redirect alone appears while openbox is still setting up. The
            // property is read as an optional, so any value counts as the announcement.
            return probe.windowManagerRuns() && probe.cardinal(probe.rootWindow(), "_NET_SUPPORTING_WM_CHECK");
        },
        startTimeoutSeconds);
    if (ready) return;
    process_.reset();
    const std::string output = readAll(logPath_);
    // The destructor does not run after a throw from here, so the file has to go now, once its
    // text has been read.
    unlink(logPath_.c_str());
    throw std::runtime_error("openbox did not start" + (output.empty() ? std::string() : ":\n" + output));
}

WindowManager::~WindowManager() {
    if (process_) {
        process_->kill(SIGTERM);
        // SIGTERM lets openbox end in its own way; SIGKILL, which a process cannot catch, follows
        // only when the first wait gives false.
        if (!process_->wait(5)) process_->kill(SIGKILL);
        process_->wait(5);
    }
    unlink(logPath_.c_str());
}

}  // namespace xkit
