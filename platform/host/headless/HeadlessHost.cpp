/*
 * A host without a screen: windows, their pixels and the clock live in memory, so a program can be
 * driven and inspected step by step. Input methods check the window, build an event and pass it to
 * inject, which stamps and queues it; the program takes it out with popEvent or waitEvent and
 * sends pixels back through present. Time does not run by itself: now_ moves through advance,
 * through stroke and through timeouts in waitEvent. queueMutex_ covers the queue alone, not the
 * windows, the clock or the held buttons.
 */
#include "plat/host/HeadlessHost.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "WindowOptionsCheck.h"
#include "plat/host/DirtyRects.h"
#include "plat/host/DisplayScale.h"

namespace plat::host {

namespace {

// A button without a flag of its own gives 0, so it leaves the held buttons unchanged.
Modifiers buttonFlag(MouseButton button) {
    switch (button) {
        case MouseButton::Left: return kLeftButton;
        case MouseButton::Right: return kRightButton;
        case MouseButton::Middle: return kMiddleButton;
        default: return 0;
    }
}

// Keeps the part that the old and new sizes share, at the top left, and fills the rest with 0.
// Rows are copied one by one because the row length changes: from 4 × 2 to 3 × 5, row 1 moves from
// index 4 to index 3, with 3 pixels kept.
void resizeFrame(HeadlessFrame& frame, int width, int height) {
    if (frame.width == width && frame.height == height) return;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0u);
    const int keepWidth = std::min(width, frame.width);
    const int keepHeight = std::min(height, frame.height);
    for (int y = 0; y < keepHeight; ++y)
        std::copy_n(frame.pixels.begin() + static_cast<std::ptrdiff_t>(y) * frame.width, keepWidth,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    frame.width = width;
    frame.height = height;
    frame.pixels = std::move(pixels);
}

}  // namespace

HeadlessHost::HeadlessHost(double scale) : scale_(scale) {
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (!(scale >= kMinDisplayScale && scale <= kMaxDisplayScale))
        throw std::invalid_argument("headless host: display scale " + std::to_string(scale) + " is outside " +
                                    std::to_string(kMinDisplayScale) + ".." + std::to_string(kMaxDisplayScale));
}

// Shares the lookup and its error with the const version. Casting const away is allowed because
// this object is not const here.
HeadlessHost::WindowState& HeadlessHost::state(WindowId window) {
    return const_cast<WindowState&>(std::as_const(*this).state(window));
}

// The common check for window ids: it throws for an unknown one. Several methods call it for that
// alone, before they change or queue anything.
const HeadlessHost::WindowState& HeadlessHost::state(WindowId window) const {
    const auto found = windows_.find(window);
    if (found == windows_.end())
        throw std::invalid_argument("headless host: no window with id " + std::to_string(window));
    return found->second;
}

WindowId HeadlessHost::createWindow(const WindowOptions& options) {
    checkWindowOptions(options);
    if (options.owner != kNoWindow) state(options.owner);  // throws for an unknown owner
    // Taken after the checks, so refused options use up no id. Ids count upwards and are not
    // reused after destroyWindow.
    const WindowId id = nextId_++;
    WindowState& window = windows_[id];
    window.options = options;
    window.clientWidth = options.clientWidth;
    window.clientHeight = options.clientHeight;
    // The client size stays in logical pixels, while the frame is in physical ones, as a real
    // screen's would be.
    resizeFrame(window.frame, physicalPixels(options.clientWidth, scale_), physicalPixels(options.clientHeight, scale_));
    return id;
}

void HeadlessHost::showWindow(WindowId window) {
    WindowState& s = state(window);
    // Showing a window again does nothing; the Exposed event, which asks for the first picture,
    // comes once.
    if (s.shown) return;
    s.shown = true;
    Event exposed;
    exposed.type = EventType::Exposed;
    exposed.window = window;
    inject(std::move(exposed));
}

void HeadlessHost::destroyWindow(WindowId window) {
    // Erasing an unknown id would pass silently, so the check comes first. Events already queued
    // for the window stay in the queue, and the program may still receive them.
    state(window);
    windows_.erase(window);
    buttonsHeld_.erase(window);
    access_.erase(window);
}

void HeadlessHost::setTitle(WindowId window, const std::string& title) { state(window).options.title = title; }

void HeadlessHost::clientSize(WindowId window, int& width, int& height) const {
    const WindowState& s = state(window);
    width = s.clientWidth;
    height = s.clientHeight;
}

void HeadlessHost::present(WindowId window, const PixelView& frame, std::span<const IntRect> dirty) {
    WindowState& s = state(window);
    checkPixelView(frame);
    // Whatever part of the frame lies outside the window is not on the screen either.
    const int width = std::min(frame.width, s.frame.width);
    const int height = std::min(frame.height, s.frame.height);
    // lastDirty holds the clipped rectangles of this call alone, while presented gathers them over
    // calls until takePresentedRects. Only these rectangles are copied, so pixels that changed
    // outside them keep their old value, and a missing dirty rectangle shows up in the frame.
    s.lastDirty = clipDirtyRects(dirty, width, height);
    for (const IntRect& rect : s.lastDirty) copyRect(frame, rect, s.frame.pixels.data(), s.frame.width * 4);
    s.presented.insert(s.presented.end(), s.lastDirty.begin(), s.lastDirty.end());
    ++s.presents;
}

bool HeadlessHost::popEvent(Event& out) {
    std::lock_guard lock(queueMutex_);
    if (queue_.empty()) return false;
    out = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

// Looks in a fixed order: queued events, watched descriptors, then the idle hook, which may queue
// something. It does not really wait; when nothing turns up, the timeout is added to the clock and
// the answer is false.
bool HeadlessHost::waitEvent(Event& out, std::optional<double> timeoutSeconds) {
    if (timeoutSeconds && std::isnan(*timeoutSeconds))
        throw std::invalid_argument("headless host: waitEvent timeout is NaN");
    if (popEvent(out)) return true;
    if (const std::optional<int> ready = watched_.readyNow()) {
        // The caller may reuse one Event, so fields left from an earlier one are cleared first.
        out = Event{};
        out.type = EventType::DescriptorReady;
        out.descriptor = *ready;
        out.time = now_;
        return true;
    }
    // A hook that answers true without queueing anything gives up too: asking it again
    // could go on for ever.
    if (idleHook_ && idleHook_() && popEvent(out)) return true;
    // With the clock at 2.0, a timeout of 0.5 ends at 2.5. An infinite timeout or none leaves the
    // clock alone, since adding infinity would spoil every later time.
    if (timeoutSeconds && std::isfinite(*timeoutSeconds) && *timeoutSeconds > 0) now_ += *timeoutSeconds;
    return false;
}

// Goes through the queue like any event, so it also ends a waitEvent that would otherwise find
// nothing.
void HeadlessHost::wake() {
    Event event;
    event.type = EventType::Wake;
    inject(std::move(event));
}

void HeadlessHost::startTextInput(WindowId window) { state(window).textInput = true; }

void HeadlessHost::stopTextInput(WindowId window) { state(window).textInput = false; }

std::vector<WindowId> HeadlessHost::windows() const {
    std::vector<WindowId> ids;
    ids.reserve(windows_.size());
    for (const auto& entry : windows_) ids.push_back(entry.first);
    return ids;
}

const WindowOptions& HeadlessHost::options(WindowId window) const { return state(window).options; }

bool HeadlessHost::isShown(WindowId window) const { return state(window).shown; }

bool HeadlessHost::textInputActive(WindowId window) const { return state(window).textInput; }

const HeadlessFrame& HeadlessHost::frame(WindowId window) const { return state(window).frame; }

const std::vector<IntRect>& HeadlessHost::lastDirtyRects(WindowId window) const { return state(window).lastDirty; }

std::uint64_t HeadlessHost::presentCount(WindowId window) const { return state(window).presents; }

std::vector<IntRect> HeadlessHost::takePresentedRects(WindowId window) {
    // Swapping leaves the window's list empty, so the next call gives only what was presented
    // since this one.
    std::vector<IntRect> rects;
    rects.swap(state(window).presented);
    return rects;
}

void HeadlessHost::resizeWindow(WindowId window, int width, int height) {
    // The program's own request is raised to at least 1 × 1, so 0 × -5 becomes 1 × 1. resize,
    // which plays the part of the user or the system, accepts 0 and throws for negative sizes.
    resize(window, std::max(1, width), std::max(1, height));
}

void HeadlessHost::resize(WindowId window, int width, int height) {
    WindowState& s = state(window);
    if (width < 0 || height < 0)
        throw std::invalid_argument("headless host: cannot resize a window to " + std::to_string(width) + " x " +
                                    std::to_string(height));
    s.clientWidth = width;
    s.clientHeight = height;
    // The frame is resized before the event is queued, so a program that reacts to Resized can
    // present at the new size straight away. The event carries the logical size.
    resizeFrame(s.frame, physicalPixels(width, scale_), physicalPixels(height, scale_));
    Event event;
    event.type = EventType::Resized;
    event.window = window;
    event.width = width;
    event.height = height;
    inject(std::move(event));
}

void HeadlessHost::inject(Event event) {
    // A time of 0 means "not set" and becomes the current clock; an event that brings its own time
    // keeps it.
    if (event.time == 0) event.time = now_;
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(event));
}

std::size_t HeadlessHost::pendingEvents() const {
    std::lock_guard lock(queueMutex_);
    return queue_.size();
}

// A window in which no button has been pressed has no entry and gives 0; reading does not create
// one.
Modifiers HeadlessHost::heldButtons(WindowId window) const {
    const auto found = buttonsHeld_.find(window);
    return found == buttonsHeld_.end() ? Modifiers{0} : found->second;
}

// The common path for mouse moves, touch and pen. Modifiers go out as given, so the caller adds
// the held buttons where they belong.
void HeadlessHost::pointerEvent(EventType type, WindowId window, float x, float y, std::int64_t id,
                                Modifiers modifiers) {
    state(window);
    Event event;
    event.type = type;
    event.window = window;
    event.x = x;
    event.y = y;
    event.pointerId = id;
    event.modifiers = modifiers;
    inject(std::move(event));
}

void HeadlessHost::mouseMove(WindowId window, float x, float y, Modifiers modifiers) {
    // The mouse has pointer id 0. Held buttons are added so that a drag can be told from a plain
    // move.
    pointerEvent(EventType::MouseMove, window, x, y, 0, modifiers | heldButtons(window));
}

void HeadlessHost::mouseDown(WindowId window, float x, float y, MouseButton button, Modifiers modifiers, int clicks) {
    state(window);
    if (button == MouseButton::None) throw std::invalid_argument("headless host: mouseDown needs a button");
    if (clicks < 1) throw std::invalid_argument("headless host: mouseDown needs a click count of at least 1");
    // Recorded before the event is built, so a press carries its own button. With left held and
    // right pressed, the event has both flags.
    buttonsHeld_[window] |= buttonFlag(button);
    Event event;
    event.type = EventType::MouseDown;
    event.window = window;
    event.x = x;
    event.y = y;
    event.button = button;
    event.clicks = clicks;
    event.modifiers = modifiers | heldButtons(window);
    inject(std::move(event));
}

void HeadlessHost::mouseUp(WindowId window, float x, float y, MouseButton button, Modifiers modifiers) {
    state(window);
    if (button == MouseButton::None) throw std::invalid_argument("headless host: mouseUp needs a button");
    // Removed before the event is built, so a release no longer carries its own button: with left
    // and right held, releasing right leaves only left in the modifiers.
    buttonsHeld_[window] &= static_cast<Modifiers>(~buttonFlag(button));
    Event event;
    event.type = EventType::MouseUp;
    event.window = window;
    event.x = x;
    event.y = y;
    event.button = button;
    event.clicks = 1;
    event.modifiers = modifiers | heldButtons(window);
    inject(std::move(event));
}

void HeadlessHost::click(WindowId window, float x, float y, MouseButton button, Modifiers modifiers) {
    // The move comes first, as with a real mouse, so hover state is already in place when the
    // button goes down.
    mouseMove(window, x, y, modifiers);
    mouseDown(window, x, y, button, modifiers);
    mouseUp(window, x, y, button, modifiers);
}

void HeadlessHost::wheel(WindowId window, float x, float y, int delta, Modifiers modifiers) {
    state(window);
    Event event;
    event.type = EventType::MouseWheel;
    event.window = window;
    event.x = x;
    event.y = y;
    event.wheelDelta = delta;
    event.modifiers = modifiers | heldButtons(window);
    inject(std::move(event));
}

void HeadlessHost::keyDown(WindowId window, Key key, Modifiers modifiers, bool repeat) {
    state(window);
    Event event;
    event.type = EventType::KeyDown;
    event.window = window;
    event.key = key;
    // Taken as given: unlike the mouse events, key events do not get the held buttons added.
    event.modifiers = modifiers;
    event.repeat = repeat;
    inject(std::move(event));
}

void HeadlessHost::keyUp(WindowId window, Key key, Modifiers modifiers) {
    state(window);
    Event event;
    event.type = EventType::KeyUp;
    event.window = window;
    event.key = key;
    event.modifiers = modifiers;
    inject(std::move(event));
}

// Queues the text as one event, without key events around it and whether or not text input has
// been started for the window.
void HeadlessHost::typeText(WindowId window, const std::string& utf8) {
    state(window);
    Event event;
    event.type = EventType::TextInput;
    event.window = window;
    event.text = utf8;
    inject(std::move(event));
}

// The finger id tells simultaneous touches apart and must stay the same from down to up. kTouch
// marks the source; mouse buttons held at the time are not added.
void HeadlessHost::touchDown(WindowId window, std::int64_t finger, float x, float y) {
    pointerEvent(EventType::TouchDown, window, x, y, finger, kTouch);
}

void HeadlessHost::touchMove(WindowId window, std::int64_t finger, float x, float y) {
    pointerEvent(EventType::TouchMove, window, x, y, finger, kTouch);
}

void HeadlessHost::touchUp(WindowId window, std::int64_t finger, float x, float y) {
    pointerEvent(EventType::TouchUp, window, x, y, finger, kTouch);
}

// As with touch, one id has to be used for the whole contact; kPen marks the source.
void HeadlessHost::penDown(WindowId window, std::int64_t pen, float x, float y) {
    pointerEvent(EventType::PenDown, window, x, y, pen, kPen);
}

void HeadlessHost::penMove(WindowId window, std::int64_t pen, float x, float y) {
    pointerEvent(EventType::PenMove, window, x, y, pen, kPen);
}

void HeadlessHost::penUp(WindowId window, std::int64_t pen, float x, float y) {
    pointerEvent(EventType::PenUp, window, x, y, pen, kPen);
}

void HeadlessHost::stroke(WindowId window, StrokeTool tool, std::span<const StrokePoint> points, std::int64_t id) {
    state(window);
    if (points.empty()) throw std::invalid_argument("headless host: a stroke needs at least one point");
    // All points are checked before the first event, so a bad stroke leaves neither half a gesture
    // in the queue nor a moved clock. Starting from 0 also rules out a negative first time; equal
    // times are allowed.
    double previous = 0;
    for (const StrokePoint& p : points) {
        if (!std::isfinite(p.time) || p.time < previous)
            throw std::invalid_argument("headless host: stroke times must be finite and never go back");
        previous = p.time;
    }
    const double start = now_;
    const auto at = [&](std::size_t i) {
        // Times count from the start of the stroke, and the clock is set before the event is made,
        // so inject stamps it. From 5.0, the times 0, 0.1 and 0.3 give 5.0, 5.1 and 5.3, and the
        // clock stays at the last.
        now_ = start + points[i].time;
        return points[i];
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const StrokePoint p = at(i);
        const bool first = i == 0, last = i + 1 == points.size();
        switch (tool) {
            case StrokeTool::Pen:
                // The first point goes down and the last one up, without a move at the last. Three
                // points make three events; a single point makes a down and an up in the same
                // place.
                if (first) penDown(window, id, p.x, p.y);
                if (!first && !last) penMove(window, id, p.x, p.y);
                if (last) penUp(window, id, p.x, p.y);
                break;
            case StrokeTool::Finger:
                if (first) touchDown(window, id, p.x, p.y);
                if (!first && !last) touchMove(window, id, p.x, p.y);
                if (last) touchUp(window, id, p.x, p.y);
                break;
            case StrokeTool::RightButton:
                // The mouse first has to get to the start, and it also moves to the last point
                // before the release. Three points make five events: move, down, move, move, up.
                if (first) {
                    mouseMove(window, p.x, p.y);
                    mouseDown(window, p.x, p.y, MouseButton::Right);
                }
                if (!first) mouseMove(window, p.x, p.y);
                if (last) mouseUp(window, p.x, p.y, MouseButton::Right);
                break;
        }
    }
}

// Only asks: the window stays until the program calls destroyWindow, so it can also decline.
void HeadlessHost::requestClose(WindowId window) {
    state(window);
    Event event;
    event.type = EventType::CloseRequested;
    event.window = window;
    inject(std::move(event));
}

void HeadlessHost::requestQuit() {
    Event event;
    event.type = EventType::QuitRequested;
    // Quitting concerns the whole program, so the event belongs to no window.
    event.window = kNoWindow;
    inject(std::move(event));
}

void HeadlessHost::advance(double seconds) {
    // Event times must not run backwards, so negative steps are refused, as are NaN and infinity.
    // Moving the clock queues nothing; the program sees the new time when it next asks or gets an
    // event.
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument("headless host: the clock cannot move by " + std::to_string(seconds) +
                                    " seconds");
    now_ += seconds;
}

}  // namespace plat::host
