#pragma once
// Hears, on the application's loop, when files are saved, replaced or removed: one inotify
// descriptor the loop sleeps on with the window system's events (no thread, no polling).
//
// Each file is watched through its folder, by name, so every way of saving reaches it: a
// plain write (heard when the writer closes the file), a new file renamed over the old one,
// or an editor's safe-save that moves the old file away and writes a new one. A file that
// goes is reported only if it is still missing kGoneGrace seconds later on the
// application's clock, so a safe-save does not look like a removal. A path that names a
// symbolic link is watched both as named and where the link points.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plat/scene/AnimationClock.h"

namespace plat {

class TApplication;

class FileWatch {
public:
    enum class Change { Saved, Gone };
    // `file`: the index add() returned.
    using Listener = std::function<void(std::size_t file, Change change)>;

    static constexpr double kGoneGrace = 0.05;

    // Throws std::system_error when the system gives no inotify descriptor.
    FileWatch(TApplication& application, Listener listener);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Starts watching `path`; returns its index. Throws std::system_error when its folder
    // cannot be watched (missing, no permission, too many watches).
    std::size_t add(const std::string& path);

private:
    struct Name {
        std::string name;
        std::size_t file;
    };
    // The check, once the grace is over, of files that went.
    struct GoneCheck final : IAnimated {
        FileWatch& watch;
        explicit GoneCheck(FileWatch& w) : watch(w) {}
        double NextDue() const override;
        bool Advance(double now) override;
    };

    void watchName(const std::string& folder, const std::string& name, std::size_t file);
    void readEvents();
    double now() const;

    TApplication& application_;
    Listener listener_;
    int fd_ = -1;
    std::vector<std::string> paths_;
    std::map<int, std::vector<Name>> names_;  // by watch descriptor of the folder
    std::map<std::size_t, double> goneDue_;    // files that went, and when to look again
    GoneCheck goneCheck_{*this};
};

}  // namespace plat
