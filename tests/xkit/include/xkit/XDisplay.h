#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;  // Xlib's Display, kept out of the tests that use this header

namespace xkit {

using XWindowId = unsigned long;

struct WindowGeometry {
    int x = 0, y = 0;  // of the client area, on the screen
    int width = 0, height = 0;
};

// Client-area pixels as opaque ARGB32 (0xFFRRGGBB), rows packed.
struct XImagePixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// A client connection to an X server, for looking at and poking other programs' windows.
// X errors (a window that went away meanwhile) do not end the test process: the calls
// report them as std::runtime_error, or as "not found" where the header says so. The calls
// catch the errors of their own requests and leave the process's X error handler as they
// found it, so a program under test in the same process keeps its own.
class XDisplay {
public:
    // Throws std::runtime_error when the display cannot be opened.
    explicit XDisplay(const std::string& name);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    XWindowId rootWindow();

    // A mapped top-level window whose _NET_WM_NAME (or else WM_NAME) is `title`.
    std::optional<XWindowId> findWindow(const std::string& title);
    std::optional<XWindowId> waitForWindow(const std::string& title, double timeoutSeconds);
    // A mapped window that is transient for `owner` (a dialog of it).
    std::optional<XWindowId> findTransientOf(XWindowId owner);
    std::optional<XWindowId> waitForTransientOf(XWindowId owner, double timeoutSeconds);
    // False once the window is destroyed or unmapped.
    bool isMapped(XWindowId window);

    std::string title(XWindowId window);
    WindowGeometry geometry(XWindowId window);
    std::optional<XWindowId> transientFor(XWindowId window);
    // WM_CLASS: the instance name and the class name; empty strings when it is not set.
    std::pair<std::string, std::string> windowClass(XWindowId window);
    // The names of the atoms a property lists (_NET_WM_WINDOW_TYPE, _NET_WM_STATE); empty
    // when the window has no such property.
    std::vector<std::string> atomNames(XWindowId window, const std::string& property);
    // The first value of a 32-bit property (_NET_WM_USER_TIME); nullopt when it is not set.
    std::optional<unsigned long> cardinal(XWindowId window, const std::string& property);
    // True when WM_NORMAL_HINTS pins the size (minimum = maximum), as for a dialog.
    bool hasFixedSize(XWindowId window);
    // Width and height of the first image in _NET_WM_ICON; nullopt without an icon.
    std::optional<std::pair<int, int>> iconSize(XWindowId window);
    XImagePixels clientPixels(XWindowId window);
    // A part of it, read without the rest (one pixel costs one round trip).
    XImagePixels clientPixels(XWindowId window, int x, int y, int width, int height);

    // What a desktop session publishes to its programs (xrdb's RESOURCE_MANAGER on the root
    // window), e.g. "Xft.dpi: 192\n". Programs read it when they connect.
    void publishResources(const std::string& resources);

    // What a window manager's close box sends: a WM_DELETE_WINDOW client message.
    void sendDeleteWindow(XWindowId window);
    // What a user's drag of the frame does, without a window manager in between.
    void resize(XWindowId window, int width, int height);
    // Gives `window` the keyboard, as a window manager does when the user clicks into it.
    void focus(XWindowId window);
    // Takes the keyboard away from every window, as a window that held it and went leaves it
    // when it was given the focus with nothing to fall back to.
    void focusNothing();
    // The window that has the keyboard; nullopt when none has (the focus is on nothing or
    // follows the pointer).
    std::optional<XWindowId> focusedWindow();
    // What the window manager says is the active window (_NET_ACTIVE_WINDOW on the root).
    std::optional<XWindowId> activeWindow();
    // Whether a window manager runs: the one client that redirects the root's map requests.
    bool windowManagerRuns();
    // What a click-to-focus window manager does with a press on a window that does not have
    // the keyboard: takes it away, gives it to the window and passes the press on, all at once.
    void focusWithPress(XWindowId window, unsigned button);

    // The user's own hand, through the server's input test extension, so a program gets
    // exactly what real devices give it. Each call returns once the server has acted on it,
    // and a short pause later: a program reads its events in its own time, and a hand keeps
    // them apart too. Positions are client pixels of `window`; buttons 1 left, 3 right.
    void movePointer(XWindowId window, int x, int y);
    void pressButton(unsigned button);
    void releaseButton(unsigned button);
    // Moves there first, so the press lands on what is under the pointer.
    void click(XWindowId window, int x, int y, unsigned button = 1);
    // A key by its X name ("Return", "Escape", "Tab"), pressed and let go.
    void pressKey(const std::string& keyName);
    // Puts the key (an X name such as "dead_acute") on a keycode the keyboard leaves
    // unused, as a user's layout with that key has it; nothing when the keyboard has it.
    void addKey(const std::string& keyName);

    // Whether some program holds the clipboard (the CLIPBOARD selection).
    bool clipboardHasOwner();
    // What a program that pastes and closes at once does: it asks the clipboard's holder for
    // the text, to be put on a window of its own, and destroys that window before the answer
    // can come (the server does nothing else until it is gone).
    void requestClipboardIntoAWindowThatCloses();
    // Whether some program holds the selection of that name ("PRIMARY", "CLIPBOARD"), and its
    // text as UTF-8, as a program that pastes it asks for it; nullopt when the holder refuses
    // or does not answer within the time.
    bool selectionHasOwner(const std::string& selection);
    std::optional<std::string> selectionText(const std::string& selection, double timeoutSeconds);

private:
    _XDisplay* display_ = nullptr;
};

}  // namespace xkit
