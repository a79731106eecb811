/*
 * Runs a program in a forked child with its standard output and error on two pipes, drains both
 * until they close or stay silent too long, then reaps the child and turns its status into an exit
 * code.
 */
#include "ProgramRun.h"

#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace showcase::testing {

namespace {

// Both pipes are read in one loop because a child blocks once a pipe is full: draining one to its
// end first could leave the two waiting for each other.
void readAll(int outFd, int errFd, std::string& out, std::string& err) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, 30000) <= 0) break;  // a program that hangs: its code tells
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                // poll skips a negative descriptor, so a finished stream no longer wakes the loop.
                fds[i].fd = -1;
                --open;
            } else {
                (i == 0 ? out : err).append(buffer, static_cast<std::size_t>(got));
            }
        }
    }
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& argv, bool withoutPrivilege) {
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("cannot make pipes");
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        if (withoutPrivilege && geteuid() == 0) {
            constexpr gid_t kNobody = 65534;
            // The order matters: once setuid has given up root, the groups could no longer be
            // changed.
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(126);
        }
        execv(args[0], args.data());
        _exit(127);
    }
    // While the parent holds a write end, its pipe never reports end of file and readAll would
    // wait out its timeout.
    close(outPipe[1]);
    close(errPipe[1]);
    ProgramRun run;
    readAll(outPipe[0], errPipe[0], run.out, run.err);
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace showcase::testing
