#pragma once
// The host's own sleep on X11, in place of SDL_WaitEvent.
//
// While SDL waits in its own loop, every event it dispatches makes it post a wake-up message
// to its newest window through a second connection to the server. When the program destroys
// that window right after the event (a dialog's close box, the last window at exit), the
// server may carry out the destroy first; the message then fails with BadWindow, and Xlib's
// default answer to that ends the process. This wait never lets SDL sleep, so SDL never
// posts those messages: it sleeps on SDL's connection itself and is woken by a pipe, which
// wake() and the termination signals write to.

#include <atomic>
#include <csignal>
#include <optional>
#include <vector>

#include "plat/host/WatchedDescriptors.h"

struct pollfd;

struct _XDisplay;

namespace plat::host {

class X11EventWait {
public:
    // `display`: SDL's connection. Takes over SIGINT and SIGTERM unless they are ignored,
    // and hands them back as found; throws std::runtime_error when the pipe cannot be made.
    explicit X11EventWait(_XDisplay* display);
    ~X11EventWait();
    X11EventWait(const X11EventWait&) = delete;
    X11EventWait& operator=(const X11EventWait&) = delete;

    // Sleeps until the connection or one of `watched` has something to read, wake() or a
    // termination signal comes, or `timeoutMs` passes (negative: no limit). Returns at once
    // when Xlib already holds events it read while answering a request. Call after
    // SDL_PumpEvents. Returns the watched descriptor that woke it, if one did.
    std::optional<int> sleep(int timeoutMs, WatchedDescriptors& watched);
    // Ends a sleep, or the next one. Safe from any thread.
    void wake();
    // Whether SIGINT or SIGTERM came since the last call.
    bool takeQuitRequest();

private:
    _XDisplay* display_;
    int pipe_[2] = {-1, -1};
    std::vector<pollfd> requests_;
    struct sigaction previousInt_ {}, previousTerm_ {};
    bool ownsInt_ = false, ownsTerm_ = false;
};

}  // namespace plat::host
