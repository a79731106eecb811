#pragma once
// An in-memory window system for tests and benchmarks. Its windows are records, input is
// whatever the test injects, time is a virtual clock that moves only when told to, and every
// present lands in a kept per-window frame, so a test sees what a screen would show.
//
// Time: now() starts at 0 and moves only through advance() and through waitEvent() timeouts.
// waitEvent() never blocks. With events queued it returns the oldest one. With the queue
// empty it looks whether a watched descriptor (watchDescriptor) is readable now, and
// returns a DescriptorReady event for the first that is; so a test that writes a watched
// file sees the program hear of it on its next wait. Then it asks the idle hook (if any): when the hook returns true and has queued something,
// that is returned; otherwise waitEvent() gives up and returns false. When it gives up and
// was passed a timeout, the virtual clock first moves forward by that timeout, as if the
// caller had slept through it with nothing happening; so a loop that waits "until the next
// timer is due" reaches that timer without any wall time passing. No timeout (or an
// infinite one) leaves the clock where it is.
//
// Scale: the display's scale is what the test gives (1 unless told). Sizes, positions and
// injected input are logical pixels, as through every host; the kept frames hold physical
// pixels, as a screen at that scale would show them.
//
// Errors: an id that names no window, a negative size or an invalid frame throws
// std::invalid_argument. inject() passes events through as they are (also for windows that
// are gone), so tests can feed a loop what a real window system might; only an event
// without a time gets the clock's.
//
// Not safe for use from several threads, except wake(), which may be called from any thread.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plat/host/HeadlessFrame.h"
#include "plat/host/Host.h"
#include "plat/host/WatchedDescriptors.h"

namespace plat::host {

// What draws a stroke: a tablet pen, a finger, or the mouse with its right button held.
enum class StrokeTool : std::uint8_t { Pen, Finger, RightButton };
// A point of a stroke, `time` seconds after its first point.
struct StrokePoint {
    float x = 0, y = 0;
    double time = 0;
};

class HeadlessHost final : public Host {
public:
    // Throws std::invalid_argument for a scale outside kMinDisplayScale..kMaxDisplayScale.
    explicit HeadlessHost(double scale = 1);

    // Host
    WindowId createWindow(const WindowOptions& options) override;
    // The first show of a window queues an Exposed event for it, as a screen would.
    void showWindow(WindowId window) override;
    void destroyWindow(WindowId window) override;
    void setTitle(WindowId window, const std::string& title) override;
    void clientSize(WindowId window, int& width, int& height) const override;
    // As the user's resize(), the size kept at 1 x 1 or more.
    void resizeWindow(WindowId window, int width, int height) override;
    void present(WindowId window, const PixelView& frame, std::span<const IntRect> dirty) override;
    bool waitEvent(Event& out, std::optional<double> timeoutSeconds) override;
    void wake() override;
    void watchDescriptor(int fd) override { watched_.watch(fd); }
    void unwatchDescriptor(int fd) override { watched_.unwatch(fd); }
    double now() const override { return now_; }
    void startTextInput(WindowId window) override;
    void stopTextInput(WindowId window) override;
    std::string clipboardText() const override { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string primarySelectionText() const override { return primary_; }
    void setPrimarySelectionText(const std::string& text) override { primary_ = text; }
    std::string decimalSymbol() const override { return decimalSymbol_; }
    double displayScale() const override { return scale_; }

    // The windows, in creation order; options() reflects setTitle().
    std::vector<WindowId> windows() const;
    const WindowOptions& options(WindowId window) const;
    bool isShown(WindowId window) const;
    bool textInputActive(WindowId window) const;

    // What the window's screen area shows now, in physical pixels. Its size follows the
    // client size (physicalPixels of it); presented
    // pixels outside it are cut off, and parts never presented (or uncovered by a resize)
    // are 0.
    const HeadlessFrame& frame(WindowId window) const;
    // The rectangles the last present() copied: those given, clipped to both the frame and
    // the window (all of that area when none were given); and how many presents the window
    // has had.
    const std::vector<IntRect>& lastDirtyRects(WindowId window) const;
    std::uint64_t presentCount(WindowId window) const;
    // Every rectangle presented since the last call, in order, as lastDirtyRects() gave
    // them; the record starts again empty.
    std::vector<IntRect> takePresentedRects(WindowId window);

    // The user resizes the window (logical pixels): the client size changes at once and a Resized event is
    // queued. The kept frame keeps its top-left content.
    void resize(WindowId window, int width, int height);

    // Input. Positions are client (logical) pixels. Pointer events carry the buttons held after the
    // event in their modifiers, as pointer events from a real window do.
    void inject(Event event);
    void mouseMove(WindowId window, float x, float y, Modifiers modifiers = 0);
    void mouseDown(WindowId window, float x, float y, MouseButton button = MouseButton::Left,
                   Modifiers modifiers = 0, int clicks = 1);
    void mouseUp(WindowId window, float x, float y, MouseButton button = MouseButton::Left,
                 Modifiers modifiers = 0);
    // A move to (x, y), then a press and a release there.
    void click(WindowId window, float x, float y, MouseButton button = MouseButton::Left, Modifiers modifiers = 0);
    void wheel(WindowId window, float x, float y, int delta, Modifiers modifiers = 0);
    void keyDown(WindowId window, Key key, Modifiers modifiers = 0, bool repeat = false);
    void keyUp(WindowId window, Key key, Modifiers modifiers = 0);
    // One TextInput event with the UTF-8 text as it is.
    void typeText(WindowId window, const std::string& utf8);
    void touchDown(WindowId window, std::int64_t finger, float x, float y);
    void touchMove(WindowId window, std::int64_t finger, float x, float y);
    void touchUp(WindowId window, std::int64_t finger, float x, float y);
    void penDown(WindowId window, std::int64_t pen, float x, float y);
    void penMove(WindowId window, std::int64_t pen, float x, float y);
    void penUp(WindowId window, std::int64_t pen, float x, float y);
    // Queues a whole stroke point by point: down at the first point, a move at each point
    // between, up at the last, each event timed `time` after the clock's present reading;
    // the clock is left at the last point's time. Times must be finite and never go back.
    void stroke(WindowId window, StrokeTool tool, std::span<const StrokePoint> points, std::int64_t id = 1);
    void requestClose(WindowId window);
    // As a signal or the session ending asks the program to end.
    void requestQuit();
    std::size_t pendingEvents() const;

    // Called by waitEvent() when the queue is empty (see above). An empty function removes it.
    void setIdleHook(std::function<bool()> hook) { idleHook_ = std::move(hook); }

    // Moves the virtual clock forward. Throws std::invalid_argument for a negative, infinite or NaN step.
    void advance(double seconds);

    void setDecimalSymbol(std::string symbol) { decimalSymbol_ = std::move(symbol); }

    // Accessibility: nobody listens until the test says so. The windows' models are kept
    // as the updates leave them; requests go in as a client's would.
    bool accessibilityWanted() const override { return accessListening_; }
    void updateAccessibility(WindowId window, const AccessUpdate& update) override;
    // A listener arrives or leaves; the loop is woken as a bus would wake it.
    void setAccessibilityListening(bool listening);
    AccessId accessRoot(WindowId window) const;
    AccessId accessFocus(WindowId window) const;
    // The node as the updates left it, or null.
    const AccessNode* accessNode(WindowId window, AccessId id) const;
    std::size_t accessNodeCount(WindowId window) const;
    // The events sent since the last call, in order.
    std::vector<AccessEvent> takeAccessEvents(WindowId window);
    std::uint64_t accessUpdateCount() const { return accessUpdates_; }
    // Queues the request (its serial is given here) and returns the serial.
    std::uint64_t requestAccess(WindowId window, AccessRequest request);
    // The window's answer to a request; none while it is not answered.
    std::optional<AccessAnswer> accessAnswer(std::uint64_t serial) const;

private:
    struct AccessModel {
        AccessId root = kNoAccessNode, focus = kNoAccessNode;
        std::map<AccessId, AccessNode> nodes;
        std::vector<AccessEvent> events;
    };

    struct WindowState {
        WindowOptions options;
        bool shown = false;
        bool textInput = false;
        int clientWidth = 0, clientHeight = 0;
        HeadlessFrame frame;
        std::vector<IntRect> lastDirty;
        std::vector<IntRect> presented;  // since takePresentedRects()
        std::uint64_t presents = 0;
    };

    WindowState& state(WindowId window);
    const WindowState& state(WindowId window) const;
    bool popEvent(Event& out);
    void pointerEvent(EventType type, WindowId window, float x, float y, std::int64_t id, Modifiers modifiers);
    Modifiers heldButtons(WindowId window) const;

    double scale_ = 1;
    std::map<WindowId, WindowState> windows_;
    WindowId nextId_ = 1;
    std::map<WindowId, Modifiers> buttonsHeld_;
    mutable std::mutex queueMutex_;
    std::deque<Event> queue_;
    std::function<bool()> idleHook_;
    WatchedDescriptors watched_;
    double now_ = 0;
    std::string clipboard_;
    std::string primary_;
    std::string decimalSymbol_ = ".";
    bool accessListening_ = false;
    std::map<WindowId, AccessModel> access_;
    std::map<std::uint64_t, AccessAnswer> accessAnswers_;
    std::uint64_t accessSerial_ = 0, accessUpdates_ = 0;
};

}  // namespace plat::host
