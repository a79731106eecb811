/*
 * Turns one SDL event into at most one host event: translate() lets translateOne() pick the
 * conversion by event type, then stamps the result with SDL's time. Window, mouse, key, text and
 * touch events pass only if the window lookup recognises their id, while quit and wake events
 * carry kNoWindow. The held mouse buttons are state that earlier events leave for later ones, so
 * events have to be fed in the order they arrived.
 */
#include "SdlEventTranslator.h"

#include <SDL_keyboard.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <cmath>

#include "SdlKeyMap.h"
#include "plat/host/DisplayScale.h"

namespace plat::host {

namespace {

MouseButton buttonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_X1: return MouseButton::X1;
        case SDL_BUTTON_X2: return MouseButton::X2;
        default: return MouseButton::None;
    }
}

// X1 and X2 have no flag: their presses are reported as events, but they never show among the held
// buttons.
Modifiers buttonFlag(MouseButton button) {
    switch (button) {
        case MouseButton::Left: return kLeftButton;
        case MouseButton::Middle: return kMiddleButton;
        case MouseButton::Right: return kRightButton;
        default: return 0;
    }
}

Modifiers buttonsFromSdlState(Uint32 state) {
    Modifiers result = 0;
    if (state & SDL_BUTTON_LMASK) result |= kLeftButton;
    if (state & SDL_BUTTON_MMASK) result |= kMiddleButton;
    if (state & SDL_BUTTON_RMASK) result |= kRightButton;
    return result;
}

Event eventFor(EventType type, WindowId window) {
    Event event;
    event.type = type;
    event.window = window;
    return event;
}

}  // namespace

// The lookup doubles as the existence test; the size it fills in is thrown away.
bool SdlEventTranslator::known(Uint32 window) const {
    int width = 0, height = 0;
    return window != kNoWindow && windows_.clientSizeOf(window, width, height);
}

// SDL's mouse events carry no keyboard state, so the modifier keys are those SDL holds at the
// moment of translation, joined with the buttons tracked here.
Modifiers SdlEventTranslator::pointerModifiers() const {
    return static_cast<Modifiers>(modifiersFromSdl(static_cast<Uint16>(SDL_GetModState())) | buttons_);
}

int SdlEventTranslator::wheelDelta(const SDL_MouseWheelEvent& wheel) {
    // preciseY is 0 in events from SDL builds that predate it; y then holds whole notches.
    const float notches = wheel.preciseY != 0.f ? wheel.preciseY : static_cast<float>(wheel.y);
    // With a flipped ("natural") direction SDL reports the opposite sign; multiplying by -1 brings
    // it back.
    const float sign = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
    // Half a notch gives 0.5 * 120 = 60, or -60 when flipped. A movement of 0.004 gives 0.48,
    // which rounds to 0, so the next line returns 1 instead.
    const long rounded = std::lround(notches * sign * 120.f);
    if (rounded == 0 && notches != 0.f) return notches * sign > 0 ? 1 : -1;
    return static_cast<int>(rounded);
}

std::optional<Event> SdlEventTranslator::windowEvent(const SDL_WindowEvent& e) const {
    if (!known(e.windowID)) return std::nullopt;
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE: return eventFor(EventType::CloseRequested, e.windowID);
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            Event event = eventFor(EventType::Resized, e.windowID);
            event.width = logicalPixels(e.data1, unitScale_);
            event.height = logicalPixels(e.data2, unitScale_);
            return event;
        }
        case SDL_WINDOWEVENT_EXPOSED: return eventFor(EventType::Exposed, e.windowID);
        case SDL_WINDOWEVENT_MINIMIZED: return eventFor(EventType::Minimized, e.windowID);
        case SDL_WINDOWEVENT_RESTORED: return eventFor(EventType::Restored, e.windowID);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return eventFor(EventType::FocusGained, e.windowID);
        case SDL_WINDOWEVENT_FOCUS_LOST: return eventFor(EventType::FocusLost, e.windowID);
        case SDL_WINDOWEVENT_ENTER: return eventFor(EventType::MouseEnter, e.windowID);
        case SDL_WINDOWEVENT_LEAVE: return eventFor(EventType::MouseLeave, e.windowID);
        default: return std::nullopt;  // SHOWN, MOVED, RESIZED (SIZE_CHANGED follows)...
    }
}

std::optional<Event> SdlEventTranslator::touchEvent(const SDL_TouchFingerEvent& e, EventType type) const {
    int width = 0, height = 0;
    // SDL leaves windowID 0 for touch devices that are not bound to a window.
    if (e.windowID == 0 || !windows_.clientSizeOf(e.windowID, width, height)) return std::nullopt;
    Event event = eventFor(type, e.windowID);
    // SDL gives finger positions as a fraction of the window, so 0.25 across a width of 800 is
    // 200. The result is in the units of clientSizeOf(), which is why unitScale_ plays no part
    // here.
    event.x = e.x * static_cast<float>(width);
    event.y = e.y * static_cast<float>(height);
    event.pointerId = static_cast<std::int64_t>(e.fingerId);
    // Marked as touch, and without buttons_: a mouse button held meanwhile is not part of the
    // finger's event.
    event.modifiers = static_cast<Modifiers>(modifiersFromSdl(static_cast<Uint16>(SDL_GetModState())) | kTouch);
    return event;
}

std::optional<Event> SdlEventTranslator::translate(const SDL_Event& e) {
    std::optional<Event> event = translateOne(e);
    // Strokes and pans are measured in the window system's time, not in when we got round to them.
    if (event) event->time = static_cast<double>(e.common.timestamp) / 1000.0;
    return event;
}

std::optional<Event> SdlEventTranslator::translateOne(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Leaves before the tracking below, so a finger never counts as a held mouse button.
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            const MouseButton button = buttonFromSdl(e.button.button);
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Held buttons are tracked even for windows we do not know, so they stay right.
            if (down)
                buttons_ |= buttonFlag(button);
            else
                buttons_ &= static_cast<Modifiers>(~buttonFlag(button));
            // A button without a host name has an empty flag, so the tracking above left buttons_
            // as it was.
            if (button == MouseButton::None || !known(e.button.windowID)) return std::nullopt;
            Event event = eventFor(down ? EventType::MouseDown : EventType::MouseUp, e.button.windowID);
            event.x = static_cast<float>(e.button.x / unitScale_);
            event.y = static_cast<float>(e.button.y / unitScale_);
            event.button = button;
            event.clicks = e.button.clicks;
            // Taken after buttons_ changed: a left press already includes kLeftButton, and its
            // release no longer does.
            event.modifiers = pointerModifiers();
            return event;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // Motion carries the full button state, so it replaces the tracked one; a press or
            // release that never arrived is put right at the next move.
            buttons_ = buttonsFromSdlState(e.motion.state);
            if (!known(e.motion.windowID)) return std::nullopt;
            Event event = eventFor(EventType::MouseMove, e.motion.windowID);
            event.x = static_cast<float>(e.motion.x / unitScale_);
            event.y = static_cast<float>(e.motion.y / unitScale_);
            event.modifiers = pointerModifiers();
            return event;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || !known(e.wheel.windowID)) return std::nullopt;
            // Both are tested because a fine wheel can report y as 0 while preciseY holds a
            // fraction of a notch.
            if (e.wheel.y == 0 && e.wheel.preciseY == 0.f) return std::nullopt;  // sideways only
            Event event = eventFor(EventType::MouseWheel, e.wheel.windowID);
            event.x = static_cast<float>(e.wheel.mouseX / unitScale_);
            event.y = static_cast<float>(e.wheel.mouseY / unitScale_);
            event.wheelDelta = wheelDelta(e.wheel);
            event.modifiers = pointerModifiers();
            return event;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (!known(e.key.windowID)) return std::nullopt;
            Event event = eventFor(e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp, e.key.windowID);
            event.key = keyFromSdl(e.key.keysym.sym, e.key.keysym.mod);
            // Key events bring their own modifier state, so this is the one that went with the
            // key, not the one at translation. Held mouse buttons are not added.
            event.modifiers = modifiersFromSdl(e.key.keysym.mod);
            event.repeat = e.key.repeat != 0;
            return event;
        }
        case SDL_TEXTINPUT: {
            if (!known(e.text.windowID) || e.text.text[0] == '\0') return std::nullopt;
            Event event = eventFor(EventType::TextInput, e.text.windowID);
            event.text = e.text.text;
            return event;
        }
        case SDL_FINGERDOWN: return touchEvent(e.tfinger, EventType::TouchDown);
        case SDL_FINGERMOTION: return touchEvent(e.tfinger, EventType::TouchMove);
        case SDL_FINGERUP: return touchEvent(e.tfinger, EventType::TouchUp);
        case SDL_WINDOWEVENT: return windowEvent(e.window);
        case SDL_QUIT: return eventFor(EventType::QuitRequested, kNoWindow);
        default:
            // The wake type is registered at run time, so it cannot be a case label.
            if (e.type == wakeEventType_) return eventFor(EventType::Wake, kNoWindow);
            return std::nullopt;
    }
}

}  // namespace plat::host
