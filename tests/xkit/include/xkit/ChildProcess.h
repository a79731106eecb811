#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xkit {

struct ExitStatus {
    bool exited = false;  // false: ended by a signal
    int code = 0;         // exit code when exited
    int signal = 0;       // the signal otherwise
};

// What else a child is started with.
struct ChildOptions {
    std::vector<std::string> unset;  // environment variables it must not inherit
    std::string stderrPath;          // where its standard error goes; empty: the test's own
};

// A program started with extra environment variables (DISPLAY, say). Killed and reaped in
// the destructor if it is still running, so a failing test leaves nothing behind.
class ChildProcess {
public:
    // argv[0] is the program's path. Throws std::runtime_error when it cannot be started
    // (missing, not executable...), with the reason.
    ChildProcess(const std::vector<std::string>& argv,
                 const std::vector<std::pair<std::string, std::string>>& environment,
                 const ChildOptions& options = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // How it ended, once it has; nullopt when it is still running after `timeoutSeconds`.
    std::optional<ExitStatus> wait(double timeoutSeconds);
    void kill(int signal);

private:
    pid_t pid_ = -1;
    std::optional<ExitStatus> status_;
};

}  // namespace xkit
