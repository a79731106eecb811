#pragma once
// Requests whose errors the caller wants to hear of, as results rather than as the end of
// the process.
#include <X11/Xlib.h>

namespace xkit {

inline int lastErrorCode = 0;

inline int recordError(Display*, XErrorEvent* event) {
    lastErrorCode = event->error_code;
    return 0;
}

// Runs `request` and reports whether the server answered it with an error. The handler is
// process-wide, so it is ours only meanwhile: a program under test in this process may
// have one of its own.
template <typename Request>
bool failed(Display* display, Request&& request) {
    const XErrorHandler previous = XSetErrorHandler(recordError);
    XSync(display, False);
    lastErrorCode = 0;
    request();
    XSync(display, False);
    XSetErrorHandler(previous);
    return lastErrorCode != 0;
}

}  // namespace xkit
