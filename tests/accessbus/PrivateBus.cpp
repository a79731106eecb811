#include "PrivateBus.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "xkit/Wait.h"

namespace accessbus {

namespace fs = std::filesystem;

namespace {

constexpr double kTimeout = 30;

// A process's command line, or nothing once it has ended: a process may end between being
// listed and being read, and the stream library then throws from inside its buffer, where
// no stream state can catch it; so the file is read with plain calls.
std::string commandLineOf(const fs::path& process) {
    std::string line;
    const int fd = ::open((process / "cmdline").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return line;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) line.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return line;
}

// The processes whose command line names `dir`: the accessibility bus the launcher started
// there, which the launcher leaves running when it ends, holding its starter's output open.
std::vector<pid_t> processesNaming(const fs::path& dir) {
    std::vector<pid_t> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string line = commandLineOf(entry.path());
        if (line.find(dir.string()) != std::string::npos) found.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return found;
}

}  // namespace

TempDir::TempDir() {
    std::string name = (fs::temp_directory_path() / "accessbus-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

AccessibilityBus::AccessibilityBus(const std::string& display, const fs::path& dir) : dir_(dir) {
    const std::string address = "unix:path=" + (dir / "session").string();
    session_ = std::make_unique<xkit::ChildProcess>(
        std::vector<std::string>{"/usr/bin/dbus-daemon", "--session", "--nofork", "--address=" + address},
        Environment{{"DISPLAY", display}});
    if (!xkit::waitUntil([&] { return fs::exists(dir / "session"); }, kTimeout))
        throw std::runtime_error("the session bus did not start");
    environment_ = {{"DISPLAY", display}, {"DBUS_SESSION_BUS_ADDRESS", address}, {"XDG_RUNTIME_DIR", dir.string()}};
    launcher_ = std::make_unique<xkit::ChildProcess>(
        std::vector<std::string>{"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}, environment_);
    if (!xkit::waitUntil([&] { return fs::exists(dir / "at-spi") && !fs::is_empty(dir / "at-spi"); }, kTimeout))
        throw std::runtime_error("the accessibility bus did not start");
}

AccessibilityBus::~AccessibilityBus() { vanish(); }

// The registry ends with the accessibility bus.
void AccessibilityBus::vanish() {
    launcher_->kill(SIGTERM);
    session_->kill(SIGTERM);
    launcher_->wait(kTimeout);
    session_->wait(kTimeout);
    for (pid_t pid : processesNaming(dir_ / "at-spi")) ::kill(pid, SIGTERM);
    xkit::waitUntil([&] { return processesNaming(dir_ / "at-spi").empty(); }, kTimeout);
}

SilentBus::SilentBus(const fs::path& socketPath) : path_(socketPath) {
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path_.c_str());
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 64) != 0)
        throw std::runtime_error("cannot make the silent socket");
}

SilentBus::~SilentBus() { close(fd_); }

}  // namespace accessbus
