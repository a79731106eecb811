/*
 * Keeps a list of descriptors without duplicates and picks a ready one out of a poll. appendTo
 * adds them behind the caller's own entries, and takeReady must be given the index where they
 * begin; readyNow does both without waiting.
 */
#include "plat/host/WatchedDescriptors.h"

#include <poll.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace plat::host {

void WatchedDescriptors::watch(int fd) {
    if (fd < 0) throw std::invalid_argument("cannot watch descriptor " + std::to_string(fd));
    if (std::find(fds_.begin(), fds_.end(), fd) == fds_.end()) fds_.push_back(fd);
}

void WatchedDescriptors::unwatch(int fd) { std::erase(fds_, fd); }

void WatchedDescriptors::appendTo(std::vector<pollfd>& requests) const {
    for (int fd : fds_) requests.push_back({fd, POLLIN, 0});
}

std::optional<int> WatchedDescriptors::takeReady(const std::vector<pollfd>& answered, std::size_t first) {
    std::optional<int> ready;
    for (std::size_t i = first; i < answered.size(); ++i) {
        // The loop goes on after a hit so that closed descriptors are still dropped; left in, they
        // would end every later poll at once. Other ready ones show up again next time.
        if (answered[i].revents & POLLNVAL) unwatch(answered[i].fd);
        else if (!ready && (answered[i].revents & (POLLIN | POLLHUP | POLLERR))) ready = answered[i].fd;
    }
    return ready;
}

std::optional<int> WatchedDescriptors::readyNow() {
    if (fds_.empty()) return std::nullopt;
    std::vector<pollfd> requests;
    appendTo(requests);
    // EINTR: nothing is ready as far as this look knows; the next wait looks again.
    if (poll(requests.data(), requests.size(), 0) <= 0) return std::nullopt;
    return takeReady(requests, 0);
}

}  // namespace plat::host
