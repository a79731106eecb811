/*
 * Starts a program with fork and execv and keeps track of its end. The constructor returns only
 * when the exec has succeeded or throws with the child's errno, which comes back through a pipe.
 * After that wait() polls for the end and stores it in status_, and both kill() and the destructor
 * look there first, so a child already reaped is not signalled again.
 */
#include "xkit/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "xkit/Wait.h"

namespace xkit {

namespace {

// Code and signal exclude each other; the one that does not apply stays 0.
ExitStatus statusFrom(int raw) {
    ExitStatus status;
    status.exited = WIFEXITED(raw);
    status.code = status.exited ? WEXITSTATUS(raw) : 0;
    status.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
    return status;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::pair<std::string, std::string>>& environment,
                           const ChildOptions& options) {
    if (argv.empty()) throw std::invalid_argument("ChildProcess: no program given");
    std::vector<char*> args;
    // execv takes non-const pointers but does not write through them. They point into argv, which
    // outlives the call.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    // The child reports a failed exec through this pipe; a successful exec closes it unread.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) {
        close(report[0]);
        close(report[1]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid_ == 0) {
        close(report[0]);
        // Do not outlive a test process that dies without running its destructors.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died between fork and prctl, no death signal would come any more; a
        // changed parent pid reveals that.
        if (getppid() != parent) _exit(127);
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        // Runs after the additions, so a name given in both lists ends up unset.
        for (const std::string& name : options.unset) unsetenv(name.c_str());
        if (!options.stderrPath.empty()) {
            const int fd = open(options.stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) {
                const int error = errno;
                (void)!write(report[1], &error, sizeof error);
                _exit(127);
            }
        }
        execv(args[0], args.data());
        const int error = errno;
        (void)!write(report[1], &error, sizeof error);
        // _exit skips the exit handlers and stream buffers copied from the test process.
        _exit(127);
    }
    // Without this the parent would hold a write end itself, and the read below would never see
    // the end of the pipe after a successful exec.
    close(report[1]);
    int error = 0;
    ssize_t got;
    do got = read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error)) {
        // The failed child must still be reaped, or it would remain as a zombie.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        throw std::runtime_error("cannot run " + argv[0] + ": " + std::strerror(error));
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ <= 0 || status_) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

std::optional<ExitStatus> ChildProcess::wait(double timeoutSeconds) {
    if (status_ || pid_ <= 0) return status_;
    waitUntil(
        [&] {
            int raw = 0;
            // waitpid hands out a status only once, so it is stored for later calls.
            if (waitpid(pid_, &raw, WNOHANG) == pid_) status_ = statusFrom(raw);
            return status_.has_value();
        },
        timeoutSeconds, 0.005);
    return status_;
}

void ChildProcess::kill(int signal) {
    // Once reaped, the pid may belong to another process.
    if (pid_ > 0 && !status_) ::kill(pid_, signal);
}

}  // namespace xkit
