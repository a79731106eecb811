#pragma once
// A real window system through SDL2, drawing through a plain framebuffer (no OpenGL).
//
// One SdlHost at a time per process: SDL's video state is global. Constructing a second
// while one lives throws std::logic_error; failing to reach a display throws
// std::runtime_error naming what was tried (DISPLAY, then WAYLAND_DISPLAY, as the
// environment offers them).
//
// Pen input: SDL2 has no pen events, so this host never reports Pen* events (a pen reaches
// the program as the mouse or as touch, whichever the window system makes of it).
// Touch: fingers arrive as Touch* events in client pixels; the mouse events SDL would make
// up from them are dropped.
// Text input is off until startTextInput(); it is one switch for all windows.
// Dialogs on X11: typed, modal and timed as window managers expect, so they open with the
// keyboard; without a window manager the host moves the keyboard itself (to a dialog when
// it opens, back to its owner when it closes, to a window pressed while it lacks it).
// On Wayland: frames go through the compositor's shared memory at the output's whole-number
// scale; a dialog becomes its owner's child once both are shown; a destroyed window is
// hidden and kept until the host ends (SDL 2.26 cannot end a decorated one safely); a lost
// compositor ends the process with code 1, as a lost X server does.
// It may be made on another thread than the one using it, as long as only one uses it at a
// time (handed over with a join or a future).

#include <functional>
#include <memory>
#include <string>

#include "plat/host/Host.h"

namespace plat::host {

class SdlHost final : public Host {
public:
    // `applicationId`: the program's desktop entry without ".desktop" (org.example.App), by
    // which a Wayland compositor finds the program's name and icon; empty: the executable's name.
    explicit SdlHost(const std::string& applicationId = {});
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // The changes to the process environment that opening the display needs. The
    // constructor makes them too; a program that makes the host on another thread calls this
    // first, before any other thread runs, since the environment is not safe to change
    // while other threads may read it. Give it the same application id as the constructor.
    static void PrepareEnvironment(const std::string& applicationId = {});
    // Frees what SDL keeps for the calling thread (its error text), which SDL frees by
    // itself only for threads it started: for a thread that made the host, or failed to,
    // and ends before the process does.
    static void ReleaseThreadData();
    // How a program opens the real window system (the application's opener, run from a
    // thread of its own): prepares the environment now, so call it before any other thread
    // runs. On a single processor it opens the display at once, on this thread.
    static std::function<std::unique_ptr<Host>()> Opener(const std::string& applicationId = {});

    WindowId createWindow(const WindowOptions& options) override;
    void showWindow(WindowId window) override;
    void destroyWindow(WindowId window) override;
    void setTitle(WindowId window, const std::string& title) override;
    void clientSize(WindowId window, int& width, int& height) const override;
    void resizeWindow(WindowId window, int width, int height) override;
    void present(WindowId window, const PixelView& frame, std::span<const IntRect> dirty) override;
    // Sleeps in the window system's queue (no polling) until an event or the timeout. A
    // quit request from outside (SIGINT, SIGTERM) becomes CloseRequested of the oldest main
    // window.
    bool waitEvent(Event& out, std::optional<double> timeoutSeconds) override;
    // Safe from any thread.
    void wake() override;
    // On X11 the wait sleeps on them with the connection; elsewhere SDL's wait is woken to
    // look at them every 20 ms while any is watched.
    void watchDescriptor(int fd) override;
    void unwatchDescriptor(int fd) override;
    double now() const override;
    void startTextInput(WindowId window) override;
    void stopTextInput(WindowId window) override;
    std::string clipboardText() const override;
    std::string primarySelectionText() const override;
    void setPrimarySelectionText(const std::string& text) override;
    void setClipboardText(const std::string& text) override;
    std::string decimalSymbol() const override;
    // The Xft.dpi resource over 96 on X11, or the scale SDL reports where it scales windows
    // itself; 1 where neither is published. Windows open at their logical size times it;
    // pointer, wheel and touch positions and sizes come back logical.
    double displayScale() const override;
    // Through the accessibility bus (AT-SPI), found once the first frame is presented.
    bool accessibilityWanted() const override;
    void updateAccessibility(WindowId window, const AccessUpdate& update) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace plat::host
