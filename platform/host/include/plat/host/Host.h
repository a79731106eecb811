#pragma once
// The seam between the library and the outside world. Everything that crosses it is plain
// data: input events, frames as premultiplied ARGB32 pixels with their dirty rectangles,
// and text. Two implementations: a real window (sdl/) and an in-memory one (headless/).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plat/host/Access.h"
#include "plat/host/IconPixels.h"
#include "plat/host/Keys.h"

namespace plat::host {

using WindowId = std::uint32_t;
inline constexpr WindowId kNoWindow = 0;

struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

// Premultiplied ARGB32 in native byte order (Cairo's CAIRO_FORMAT_ARGB32), rows `stride` bytes apart.
struct PixelView {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;
};

// One picture of an icon, straight (not premultiplied) ARGB32, rows packed.
struct IconImage {
    int width = 0, height = 0;
    IconPixels argb;
};

enum class WindowKind : std::uint8_t {
    Main,    // resizable, with minimise and maximise boxes, placed by the window system
    Dialog,  // fixed size, transient for `owner`, centred on it
};

struct WindowOptions {
    WindowKind kind = WindowKind::Main;
    std::string title;
    int clientWidth = 640, clientHeight = 480;
    WindowId owner = kNoWindow;          // Dialog: the window it belongs to
    std::vector<IconImage> icons;        // largest first; empty: none
    std::string accessibleText;          // Dialog: its message, so tests and assistive tools can read it
};

enum class MouseButton : std::uint8_t { None, Left, Middle, Right, X1, X2 };

enum class EventType : std::uint8_t {
    CloseRequested,  // the window manager's close box, Alt+F4, the system menu
    QuitRequested,   // the program is asked to end (a signal, the session ending); no window
    Resized,         // width/height: new client size
    Exposed,         // the window must be presented again in full
    Minimized,
    Restored,
    FocusGained,
    FocusLost,
    MouseEnter,
    MouseLeave,
    MouseDown,
    MouseUp,
    MouseMove,
    MouseWheel,  // wheelDelta: +120 per notch away from the user, smaller from fine wheels
    KeyDown,     // key, modifiers, repeat
    KeyUp,
    TextInput,   // text: UTF-8 of the characters typed
    TouchDown,   // pointerId: finger; x, y in client pixels
    TouchMove,
    TouchUp,
    PenDown,  // pointerId: pen; x, y in client pixels
    PenMove,
    PenUp,
    Wake,  // posted by wake() from the loop's own thread or a timer
    DescriptorReady,  // descriptor: a watched descriptor has something to read; no window
    AccessRequest,  // access: what an assistive technology asks of a node of the window
};

struct Event {
    EventType type = EventType::Wake;
    WindowId window = kNoWindow;
    float x = 0, y = 0;  // client coordinates in logical pixels
    MouseButton button = MouseButton::None;
    int clicks = 0;       // MouseDown: 1 single, 2 double...
    int wheelDelta = 0;
    Key key = Key::Unknown;
    Modifiers modifiers = 0;
    bool repeat = false;
    std::int64_t pointerId = 0;
    int width = 0, height = 0;  // Resized: logical pixels
    std::string text;           // TextInput
    int descriptor = -1;        // DescriptorReady
    double time = 0;            // when the window system saw it, in seconds (0: not told)
    AccessRequest access;       // AccessRequest
};

class Host {
public:
    virtual ~Host() = default;

    virtual WindowId createWindow(const WindowOptions& options) = 0;
    virtual void showWindow(WindowId window) = 0;
    virtual void destroyWindow(WindowId window) = 0;
    virtual void setTitle(WindowId window, const std::string& title) = 0;
    // The client size as the window system last reported it.
    virtual void clientSize(WindowId window, int& width, int& height) const = 0;
    // Asks for a new client size (logical pixels, at least 1 x 1); a Resized event follows
    // once the window system has made it.
    virtual void resizeWindow(WindowId window, int width, int height) = 0;

    // Shows `frame` (the whole client area) in the window; only `dirty` needs to reach the
    // screen. An empty `dirty` means the whole frame.
    virtual void present(WindowId window, const PixelView& frame, std::span<const IntRect> dirty) = 0;

    // Takes the next event. Blocks until one arrives or `timeoutSeconds` has passed
    // (nullopt: no limit). Returns false when no event came. The headless host never
    // blocks: it returns false as soon as its queue is empty (after asking its idle hook).
    virtual bool waitEvent(Event& out, std::optional<double> timeoutSeconds) = 0;
    // Makes a blocked waitEvent return a Wake event.
    virtual void wake() = 0;

    // Descriptors the wait sleeps on besides the window system's (an inotify descriptor, a
    // socket): while one has something to read, waitEvent returns a DescriptorReady event
    // for it, so a program hears of them on its own loop without a thread of its own. The
    // caller reads what is there (a descriptor left readable is reported again), keeps it
    // open while it is watched and unwatches it before closing it. Watching one twice, or
    // unwatching one not watched, does nothing; a negative one throws std::invalid_argument.
    virtual void watchDescriptor(int fd) = 0;
    virtual void unwatchDescriptor(int fd) = 0;

    // Seconds on a monotonic clock (the virtual clock in the headless host).
    virtual double now() const = 0;

    virtual void startTextInput(WindowId window) = 0;
    virtual void stopTextInput(WindowId window) = 0;
    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    // The primary selection of the X11 desktop: what the user last selected in any program,
    // pasted there with the middle button. Display systems without one keep nothing.
    virtual std::string primarySelectionText() const { return {}; }
    virtual void setPrimarySelectionText(const std::string& text) { (void)text; }

    // The decimal symbol of the user's regional settings; "." when it cannot be read.
    virtual std::string decimalSymbol() const = 0;

    // Physical pixels per logical pixel of this display, fixed for the host's life. Every
    // size and position crossing this interface is in logical pixels, except frames: a
    // window's frame is physicalPixels(client size) pixels wide and high, and the dirty
    // rectangles given with it are in those pixels (see DisplayScale.h).
    virtual double displayScale() const { return 1; }

    // Whether an assistive technology listens now; windows build and send their model
    // (Access.h) only then. A host without one never listens.
    virtual bool accessibilityWanted() const { return false; }
    // A window's model changed; its requests come back as AccessRequest events.
    virtual void updateAccessibility(WindowId window, const AccessUpdate& update) {
        (void)window;
        (void)update;
    }
};

}  // namespace plat::host
