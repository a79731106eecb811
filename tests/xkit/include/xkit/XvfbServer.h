#pragma once
#include <sys/types.h>

#include <string>

namespace xkit {

// A private X server for one test: started on a display number nobody uses, stopped (and
// waited for) in the destructor. It has no window manager.
class XvfbServer {
public:
    // Whether an Xvfb executable is on PATH.
    static bool available();

    // Starts `Xvfb -screen 0 <screen> -nolisten tcp` and returns once it accepts connections.
    // Throws std::runtime_error (with what the server printed) when it does not come up
    // within `startTimeoutSeconds`.
    explicit XvfbServer(const std::string& screen = "1280x1024x24", double startTimeoutSeconds = 15);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace xkit
