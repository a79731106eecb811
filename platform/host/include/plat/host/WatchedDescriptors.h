#pragma once
// The descriptors a host's wait sleeps on for the program (Host::watchDescriptor), kept
// alike by both hosts.

#include <optional>
#include <vector>

struct pollfd;

namespace plat::host {

class WatchedDescriptors {
public:
    // Throw std::invalid_argument for a negative descriptor; twice, or not watched, is nothing.
    void watch(int fd);
    void unwatch(int fd);
    bool empty() const { return fds_.empty(); }
    const std::vector<int>& list() const { return fds_; }

    // Appends one read request per watched descriptor, for a poll() of the caller's.
    void appendTo(std::vector<pollfd>& requests) const;
    // The first descriptor of those appended from `first` on that poll() found readable
    // (or hung up, or in error, which a read also ends at once). One the caller closed
    // while it was still watched can never be read again and would wake every wait at
    // once: it is dropped.
    std::optional<int> takeReady(const std::vector<pollfd>& answered, std::size_t first);
    // The first readable one now, without waiting.
    std::optional<int> readyNow();

private:
    std::vector<int> fds_;
};

}  // namespace plat::host
