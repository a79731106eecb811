#pragma once
// A desktop's buses for one test or benchmark, in a folder of its own: a session bus with
// at-spi2-core's accessibility bus launcher on it (which starts the accessibility bus and,
// on it, the registry), or a socket that takes connections and never answers. Everything
// started is ended, and the folder removed, when the object goes.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "xkit/ChildProcess.h"

namespace accessbus {

using Environment = std::vector<std::pair<std::string, std::string>>;

class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class AccessibilityBus {
public:
    // Throws std::runtime_error when a bus does not come up.
    AccessibilityBus(const std::string& display, const std::filesystem::path& dir);
    ~AccessibilityBus();
    // DISPLAY, the session bus's address, and the runtime folder, for programs on it.
    const Environment& environment() const { return environment_; }
    // The buses go away under whoever uses them.
    void vanish();

private:
    std::filesystem::path dir_;
    Environment environment_;
    std::unique_ptr<xkit::ChildProcess> session_, launcher_;
};

class SilentBus {
public:
    explicit SilentBus(const std::filesystem::path& socket);
    ~SilentBus();
    std::string address() const { return "unix:path=" + path_.string(); }

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace accessbus
