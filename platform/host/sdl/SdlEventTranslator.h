#pragma once
#include <SDL_events.h>

#include <optional>

#include "plat/host/Host.h"

namespace plat::host {

// What the translator needs to know about the host's windows.
class SdlWindowLookup {
public:
    virtual ~SdlWindowLookup() = default;
    // False for windows the host did not make or has destroyed.
    virtual bool clientSizeOf(WindowId window, int& width, int& height) const = 0;
};

// Turns SDL's events into the host's, one at most per SDL event. Events the library has no
// use for, events of unknown windows and the mouse events SDL makes up from touch yield
// nothing. Keeps the mouse buttons held, so pointer events can carry them. Every event
// carries SDL's timestamp as its time. A tablet pen comes through SDL 2 as the mouse and is
// taken as such; fingers become touch events.
class SdlEventTranslator {
public:
    SdlEventTranslator(const SdlWindowLookup& windows, Uint32 wakeEventType)
        : windows_(windows), wakeEventType_(wakeEventType) {}

    std::optional<Event> translate(const SDL_Event& event);
    Uint32 wakeEventType() const { return wakeEventType_; }
    // Window units (SDL's positions and sizes) per logical pixel: where the host scales
    // windows itself, positions and sizes are divided by it, so they come out logical.
    void setUnitScale(double scale) { unitScale_ = scale; }

    // Wheel notches as the host reports them: +120 per notch away from the user, fine
    // wheels in proportion; never 0 for a movement SDL did report, so its direction survives.
    static int wheelDelta(const SDL_MouseWheelEvent& wheel);

private:
    std::optional<Event> translateOne(const SDL_Event& event);
    std::optional<Event> windowEvent(const SDL_WindowEvent& event) const;
    std::optional<Event> touchEvent(const SDL_TouchFingerEvent& event, EventType type) const;
    Modifiers pointerModifiers() const;
    bool known(Uint32 window) const;

    const SdlWindowLookup& windows_;
    Uint32 wakeEventType_;
    Modifiers buttons_ = 0;
    double unitScale_ = 1;
};

}  // namespace plat::host
