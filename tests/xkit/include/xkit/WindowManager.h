#pragma once
#include <memory>
#include <string>

#include "xkit/ChildProcess.h"

namespace xkit {

// Openbox, Debian's light window manager, on a test's private X server: started with its
// stock settings (whatever the user's own are), and stopped in the destructor. Windows it
// manages sit in its frames, get the keyboard as a click-to-focus desktop gives it, and are
// placed by it.
class WindowManager {
public:
    // Whether openbox is on PATH.
    static bool available();

    // Returns once it manages the display `display` (":N"). Throws std::runtime_error, with
    // what it printed, when it does not within `startTimeoutSeconds`.
    explicit WindowManager(const std::string& display, double startTimeoutSeconds = 15);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

private:
    std::string logPath_;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace xkit
