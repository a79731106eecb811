#pragma once
#include <sys/types.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

namespace wkit {

// A private Wayland compositor for one test: weston with its default desktop shell and its
// software renderer, showing its output as a window of a private Xvfb (the X server stands
// in for the screen, and its input test extension for the user's hand), in a runtime folder
// of its own. Stopped, and everything removed, in the destructor.
class WestonServer {
public:
    // The keyboard's layout as X names it ("us", variant "intl"); empty: the X server's own.
    struct KeyboardLayout {
        std::string layout, variant;
    };

    // Whether weston is on PATH (and Xvfb, which it shows on).
    static bool available();

    // `width` × `height`: the output in logical pixels; `scale`: the output's scale, so its
    // window is that many times larger. Returns once clients can connect and the desktop
    // shows, with the pointer aligned (see alignPointer); throws std::runtime_error (with
    // what weston printed) otherwise. `keyboard`: the layout weston takes from the X server
    // as it starts, and hands its clients.
    explicit WestonServer(int width = 1024, int height = 768, int scale = 1, double startTimeoutSeconds = 20,
                          const KeyboardLayout& keyboard = {});
    ~WestonServer();
    WestonServer(const WestonServer&) = delete;
    WestonServer& operator=(const WestonServer&) = delete;

    // What a client needs in its environment to reach it (WAYLAND_DISPLAY, XDG_RUNTIME_DIR).
    std::vector<std::pair<std::string, std::string>> clientEnvironment() const;
    const std::string& runtimeDir() const { return runtimeDir_; }
    const std::string& socket() const { return socket_; }

    // The X screen the output shows on, and the output's window there: its pixels are
    // what the compositor shows, and buttons and keys sent to it reach the compositor's
    // clients (keys once it has the X keyboard: see focus()).
    xkit::XDisplay& screen() { return *screen_; }
    xkit::XWindowId output() const { return output_; }
    // Puts the compositor's pointer at `x`, `y` of the output's window (output pixels: the
    // logical position times the scale). The compositor takes the X pointer's movements as
    // relative ones, so this works only once both pointers agree: see alignPointer().
    void movePointer(int x, int y);
    // Makes the compositor's pointer agree with the X pointer, and leaves both at the
    // output's lower right corner, where no window reaches. The constructor does; again
    // after a client showed, it makes sure.
    void alignPointer();
    // Gives the X keyboard to the output's window.
    void focus();
    // A key by its X name, held down or let go (xkit's pressKey does both at once).
    void keyDown(const std::string& keyName);
    void keyUp(const std::string& keyName);

    // Ends the compositor at once, as a crash would (SIGKILL), and waits for it.
    void kill();

private:
    std::unique_ptr<xkit::XvfbServer> xvfb_;
    std::unique_ptr<xkit::XDisplay> screen_;
    xkit::XWindowId output_ = 0;
    pid_t pid_ = -1;
    std::string runtimeDir_, socket_;
};

}  // namespace wkit
