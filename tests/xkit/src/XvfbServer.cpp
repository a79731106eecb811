/*
 * Runs an Xvfb process for as long as the object lives. The constructor forks and executes the
 * server, waits for it to write its display number into a pipe, then opens a connection to prove
 * that the display answers. The server's output goes to a temporary log, read back only for the
 * error message of a failed start. That failure path and the destructor end the child through the
 * same helper, which also reaps it.
 */
#include "xkit/XvfbServer.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "xkit/Wait.h"

namespace xkit {

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    int raw = 0;
    // WNOHANG makes waitpid return 0 while the child still runs, so the condition turns true only
    // once the child has been reaped.
    const bool ended = waitUntil([&] { return waitpid(pid, &raw, WNOHANG) == pid; }, 5.0, 0.005);
    if (!ended) {
        ::kill(pid, SIGKILL);
        waitpid(pid, &raw, 0);
    }
}

}  // namespace

bool XvfbServer::available() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/Xvfb").c_str(), X_OK) == 0) return true;
    return false;
}

XvfbServer::XvfbServer(const std::string& screen, double startTimeoutSeconds) {
    // -displayfd lets the server pick a free display and tell us which once it listens; no
    // race with other tests starting servers at the same moment.
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    char logPath[] = "/tmp/xkit-xvfb-XXXXXX";
    const int log = mkstemp(logPath);
    if (log < 0) {
        close(ready[0]);
        close(ready[1]);
        throw std::runtime_error(std::string("mkstemp: ") + std::strerror(errno));
    }
    // Taken before the fork so that the child has something to compare its parent with.
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        close(ready[0]);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The death signal covers only a parent that dies after prctl; one that died earlier shows
        // up here as a changed parent pid.
        if (getppid() != parent) _exit(127);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        close(log);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With our copy of the write end open, read would never report end-of-file if the server
    // exited early.
    close(ready[1]);
    close(log);
    if (pid_ < 0) {
        close(ready[0]);
        unlink(logPath);
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }

    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(startTimeoutSeconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd pfd{ready[0], POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check, which decides whether
        // to give up.
        if (poll(&pfd, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[32];
        const ssize_t got = read(ready[0], buffer, sizeof buffer);
        if (got <= 0) break;  // the server ended before it said anything
        // The number may arrive in pieces, so only the newline completes it: "9" followed by "9\n"
        // gives display ":99".
        number.append(buffer, static_cast<std::size_t>(got));
        if (number.find('\n') != std::string::npos) break;
    }
    close(ready[0]);
    if (number.find('\n') != std::string::npos) {
        display_ = ":" + number.substr(0, number.find('\n'));
        if (Display* probe = XOpenDisplay(display_.c_str())) {
            XCloseDisplay(probe);
            unlink(logPath);
            return;
        }
    }
    // The destructor doesn't run for a constructor that throws, so the child has to be ended here.
    stop(pid_);
    const std::string output = readAll(logPath);
    unlink(logPath);
    throw std::runtime_error("Xvfb did not start" + (output.empty() ? std::string() : ":\n" + output));
}

XvfbServer::~XvfbServer() {
    if (pid_ > 0) stop(pid_);
}

}  // namespace xkit
