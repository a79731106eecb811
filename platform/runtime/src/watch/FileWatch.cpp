/*
 * Reports when named files are saved or disappear, by watching the folders that hold them through
 * inotify. Registering a path yields an index, and each watched folder maps its entry names to
 * such indexes. When the descriptor is readable, the queue is drained first and the saves are then
 * reported once per file. A disappearance only sets a deadline, which the application's animation
 * clock checks later, so a file replaced by delete and rename is not reported as gone.
 */
#include "plat/runtime/FileWatch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "plat/runtime/TApplication.h"

namespace plat {

namespace {

// What saving, replacing or removing a file does to its folder; and the folder itself going.
constexpr std::uint32_t kFolderEvents =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;

bool exists(const std::string& path) {
    // stat follows symlinks, so a link whose target is missing counts as not existing.
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

}  // namespace

FileWatch::FileWatch(TApplication& application, Listener listener)
    : application_(application), listener_(std::move(listener)) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "cannot watch files");
    application_.WatchDescriptor(fd_, [this] { readEvents(); });
}

// The clock and the application both hold references into this object, so both are released here,
// the descriptor before it is closed.
FileWatch::~FileWatch() {
    application_.Animations().remove(goneCheck_);
    application_.UnwatchDescriptor(fd_);
    close(fd_);
}

std::size_t FileWatch::add(const std::string& path) {
    const std::size_t file = paths_.size();
    paths_.push_back(path);
    namespace fs = std::filesystem;
    const fs::path named = fs::absolute(path).lexically_normal();
    watchName(named.parent_path(), named.filename(), file);
    std::error_code ignored;
    // A save through a link changes the target's folder, not the link's, so both names are watched
    // under one index.
    if (fs::is_symlink(named, ignored)) {
        const fs::path target = fs::weakly_canonical(named, ignored);
        if (!ignored && target != named) watchName(target.parent_path(), target.filename(), file);
    }
    return file;
}

void FileWatch::watchName(const std::string& folder, const std::string& name, std::size_t file) {
    // inotify returns the same descriptor for a folder already watched, so files sharing a folder
    // collect under one key.
    const int wd = inotify_add_watch(fd_, folder.c_str(), kFolderEvents | IN_ONLYDIR);
    if (wd < 0) throw std::system_error(errno, std::generic_category(), "cannot watch the folder " + folder);
    names_[wd].push_back({name, file});
}

double FileWatch::now() const { return application_.HasHost() ? application_.Host().now() : 0; }

void FileWatch::readEvents() {
    std::set<std::size_t> saved;
    // Events are read in place, hence the alignment; there is room for at least 16 with the
    // longest names.
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
        const ssize_t length = read(fd_, buffer, sizeof buffer);
        if (length <= 0) break;  // EAGAIN: all read
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                // Changes were lost: every file is read again.
                for (std::size_t f = 0; f < paths_.size(); ++f) saved.insert(f);
                continue;
            }
            const auto folder = names_.find(event->wd);
            if (folder == names_.end()) continue;
            // These events concern the folder itself, so every name watched in it is affected.
            const bool folderGone = event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED);
            const std::string name = event->len ? std::string(event->name) : std::string();
            for (const Name& watched : folder->second) {
                if (!folderGone && watched.name != name) continue;
                if (event->mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) {
                    saved.insert(watched.file);
                    goneDue_.erase(watched.file);
                } else {
                    // The last event wins: a save followed by a delete in one batch reports no
                    // save, only a pending disappearance.
                    saved.erase(watched.file);
                    goneDue_[watched.file] = now() + kGoneGrace;
                }
            }
        }
    }
    if (!goneDue_.empty()) application_.Animations().add(goneCheck_);
    for (std::size_t file : saved) listener_(file, Change::Saved);
}

double FileWatch::GoneCheck::NextDue() const {
    double due = INFINITY;
    for (const auto& entry : watch.goneDue_) due = std::min(due, entry.second);
    return due;
}

bool FileWatch::GoneCheck::Advance(double now) {
    // Collected first, so that listeners run after the walk over goneDue_ has ended.
    std::vector<std::size_t> gone;
    for (auto it = watch.goneDue_.begin(); it != watch.goneDue_.end();) {
        if (it->second > now) {
            ++it;
            continue;
        }
        // Back already (a safe-save whose new file came after the grace began): its save
        // was heard, or will be.
        if (!exists(watch.paths_[it->first])) gone.push_back(it->first);
        it = watch.goneDue_.erase(it);
    }
    for (std::size_t file : gone) watch.listener_(file, Change::Gone);
    // False takes the check off the clock until readEvents() adds it again.
    return !watch.goneDue_.empty();
}

}  // namespace plat
