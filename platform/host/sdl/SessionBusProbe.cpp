#include "SessionBusProbe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace plat::host {

namespace {

// The value of `key=` in the first entry of a D-Bus address ("unix:path=/run/bus,guid=…").
std::string valueOf(const std::string& entry, const std::string& key) {
    const std::size_t at = entry.find(key + "=");
    if (at == std::string::npos || (at > 0 && entry[at - 1] != ':' && entry[at - 1] != ',')) return {};
    const std::size_t start = at + key.size() + 1;
    const std::size_t end = entry.find(',', start);
    return entry.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool waitFor(int fd, short what, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) return false;
        pollfd p{fd, what, 0};
        const int r = poll(&p, 1, static_cast<int>(left.count()));
        if (r > 0) return (p.revents & what) != 0;
        if (r == 0) return false;
    }
}

}  // namespace

bool sessionBusAnswers(const std::string& address, int timeoutMs) {
    const std::string entry = address.substr(0, address.find(';'));
    if (entry.rfind("unix:", 0) != 0) return true;
    const std::string path = valueOf(entry, "path"), abstract = valueOf(entry, "abstract");
    if (path.empty() && abstract.empty()) return true;
    sockaddr_un socketAddress{};
    socketAddress.sun_family = AF_UNIX;
    const std::string& name = path.empty() ? abstract : path;
    if (name.size() + 1 >= sizeof socketAddress.sun_path) return true;
    std::memcpy(socketAddress.sun_path + (path.empty() ? 1 : 0), name.data(), name.size());
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + (path.empty() ? 1 : 0));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool answered = false;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&socketAddress), length) == 0 ||
        (errno == EINPROGRESS && waitFor(fd, POLLOUT, deadline))) {
        // The credentials byte, then an authentication request; any line back is an answer.
        char request[64];
        const int n = std::snprintf(request, sizeof request, "%cAUTH\r\n", '\0');
        if (send(fd, request, static_cast<std::size_t>(n), MSG_NOSIGNAL) == n && waitFor(fd, POLLIN, deadline)) {
            char reply[128];
            answered = recv(fd, reply, sizeof reply, 0) > 0;
        }
    }
    close(fd);
    return answered;
}

}  // namespace plat::host
