/*
 * Runs a program as a child process, and gives tests a scratch directory that lives as long as its
 * object. The child writes both output streams into one pipe. The parent reads that pipe to its
 * end before it waits for the exit status, so a child with much to print cannot block on a full
 * pipe.
 */
#include "Command.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace install_test {

CommandResult run(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) throw std::invalid_argument("run: no program (is it installed?)");
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t pid = fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv fails; _exit leaves the parent's copied stdio buffers unflushed.
        _exit(127);
    }
    // While the parent holds a write end, read never returns 0.
    close(pipeEnds[1]);
    CommandResult result;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "showcase-install-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // Taking an error code keeps file system errors from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace install_test
