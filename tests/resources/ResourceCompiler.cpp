/*
 * Runs windres as a child process on a resource script and returns the bytes it writes. The output
 * and the error text go to two scratch files with unique names, which are deleted on every way
 * out. Each failure, from a missing tool to a missing output file, becomes an exception that says
 * what went wrong.
 */
#include "ResourceCompiler.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The shell expands nothing between single quotes, so only the quote itself needs work: it closes
// the string, adds an escaped quote and reopens it. The input a'b becomes 'a'\''b'.
std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Test processes may run side by side; each gets its own scratch names.
std::filesystem::path scratchPath(const char* suffix) {
    // The process id separates processes and the counter separates calls within one; being atomic,
    // it gives two threads different numbers.
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           ("showcase-resources-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + suffix);
}

// Deletes the file when the scope ends, by return or by exception. The error_code overload keeps
// the destructor from throwing, also when the file was never created.
struct RemoveOnExit {
    std::filesystem::path path;
    ~RemoveOnExit() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

}  // namespace

std::vector<std::uint8_t> compileResourceScript(const std::string& windres, const std::filesystem::path& script) {
    // CMake's find commands leave a value ending in -NOTFOUND when they find nothing, so that is
    // treated like an empty path.
    if (windres.empty() || windres.ends_with("-NOTFOUND"))
        throw std::runtime_error(
            "x86_64-w64-mingw32-windres was not found when the build was configured; install "
            "binutils-mingw-w64-x86-64 (tools/setup does) and configure the build again");
    if (!std::filesystem::is_regular_file(script))
        throw std::runtime_error("resource script " + script.string() + " does not exist");

    // Both guards exist before the command runs, so a failed run is cleaned up too. The log is
    // still there when its text is put into the exception, as the guards are destroyed only
    // afterwards.
    const RemoveOnExit output{scratchPath(".res")};
    const RemoveOnExit messages{scratchPath(".log")};
    const std::string command = shellQuote(windres) + " --preprocessor=cpp -O res -i " + shellQuote(script.string()) +
                                " -o " + shellQuote(output.path.string()) + " 2>" +
                                shellQuote(messages.path.string());
    const int status = std::system(command.c_str());
    // The order matters: -1 is not a wait status, and the exit code has meaning only after a
    // normal exit.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string how = status == -1          ? "could not be started"
                                : !WIFEXITED(status) ? "was killed"
                                                     : "exited with code " + std::to_string(WEXITSTATUS(status));
        throw std::runtime_error(windres + " " + how + " on " + script.string() + ":\n" + readText(messages.path));
    }

    std::ifstream in(output.path, std::ios::binary);
    if (!in) throw std::runtime_error("windres reported success but wrote no " + output.path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
