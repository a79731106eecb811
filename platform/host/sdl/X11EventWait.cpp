#include "X11EventWait.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace plat::host {

namespace {

// A signal handler can reach only globals; one host, so one wait, exists at a time.
std::atomic<int> wakeFd{-1};
std::atomic<bool> quitRequested{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the signal handler needs lock-free atomics");

void writeWake(int fd) {
    if (fd < 0) return;
    const char byte = 1;
    // A full pipe already holds a wake-up, so a failed write loses nothing.
    const int saved = errno;
    (void)!write(fd, &byte, 1);
    errno = saved;
}

// SDL's own handler only notes the signal for its next pump, which a sleep in poll() that
// began just before would not reach; this one also ends the sleep.
void onTerminationSignal(int) {
    quitRequested = true;
    writeWake(wakeFd.load());
}

bool takeOver(int signal, struct sigaction& previous) {
    if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) return false;
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return sigaction(signal, &action, nullptr) == 0;
}

}  // namespace

X11EventWait::X11EventWait(_XDisplay* display) : display_(display) {
    if (pipe(pipe_) != 0) throw std::runtime_error(std::string("cannot make the wake-up pipe: ") + std::strerror(errno));
    for (int fd : pipe_) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    wakeFd = pipe_[1];
    quitRequested = false;
    ownsInt_ = takeOver(SIGINT, previousInt_);
    ownsTerm_ = takeOver(SIGTERM, previousTerm_);
}

X11EventWait::~X11EventWait() {
    // Handed back as found, so SDL, shutting down, removes its own handlers.
    if (ownsInt_) sigaction(SIGINT, &previousInt_, nullptr);
    if (ownsTerm_) sigaction(SIGTERM, &previousTerm_, nullptr);
    wakeFd = -1;
    close(pipe_[0]);
    close(pipe_[1]);
}

std::optional<int> X11EventWait::sleep(int timeoutMs, WatchedDescriptors& watched) {
    // Events Xlib read while waiting for a reply wait in its queue, where poll() cannot see
    // them. XPending also sends what is still buffered, so the server acts on it meanwhile.
    if (XPending(display_) > 0) return std::nullopt;
    requests_.assign({{ConnectionNumber(display_), POLLIN, 0}, {pipe_[0], POLLIN, 0}});
    watched.appendTo(requests_);
    // EINTR comes from a signal, which the caller's next look finds.
    if (poll(requests_.data(), requests_.size(), timeoutMs < 0 ? -1 : timeoutMs) <= 0) return std::nullopt;
    if (requests_[1].revents & POLLIN) {
        char drained[64];
        while (read(pipe_[0], drained, sizeof drained) > 0) {
        }
    }
    return watched.takeReady(requests_, 2);
}

void X11EventWait::wake() { writeWake(pipe_[1]); }

bool X11EventWait::takeQuitRequest() { return quitRequested.exchange(false); }

}  // namespace plat::host
