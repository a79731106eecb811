#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace install_test {

struct CommandResult {
    int exitCode = -1;   // -1: did not end normally
    std::string output;  // standard output and error, interleaved
};

// Runs a program (argv[0] is its path) and waits for it. Arguments are passed as they are,
// no shell in between.
CommandResult run(const std::vector<std::string>& argv);

// A fresh directory under the system's temporary folder, removed with everything in it.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace install_test
