#pragma once
#include <SDL_video.h>

#include <memory>
#include <span>
#include <string>

#include "plat/host/Host.h"

namespace plat::host {

class WaylandConnection;
class WaylandPresenter;

// One SDL window and the pixels it shows. Created hidden; the host shows it.
class SdlWindow {
public:
    // `owner`: for a dialog, the window it is centred on and transient for (may be null).
    // `unitScale`: window units per logical pixel; the window is made that much larger than
    // the options' logical client size.
    // `wayland`: the connection where SDL runs on Wayland (null elsewhere); frames are then
    // shown through it, `bufferScale` pixels per logical pixel.
    // Throws std::runtime_error with SDL's reason when the window cannot be made.
    SdlWindow(const WindowOptions& options, SDL_Window* owner, double unitScale = 1,
              WaylandConnection* wayland = nullptr, int bufferScale = 1);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    WindowId id() const { return SDL_GetWindowID(window_); }
    SDL_Window* handle() const { return window_; }
    const WindowOptions& options() const { return options_; }
    // In logical pixels.
    void clientSize(int& width, int& height) const;
    void resize(int width, int height);
    void setTitle(const std::string& title);
    void show();
    // Takes the window off the screen for good, keeping SDL's window (see SdlHost::destroyWindow).
    void retire();
    // On Wayland: lets what SDL and the decorations changed on the window take effect.
    void refreshWayland();

    // Copies the dirty parts of `frame` into the window surface and sends them to the screen.
    // After the surface was made anew (a resize), the whole frame goes, whatever `dirty` says.
    void present(const PixelView& frame, std::span<const IntRect> dirty);

private:
    void setIcon();

    WindowOptions options_;
    double unitScale_ = 1;
    SDL_Window* window_ = nullptr;
    // The surface the last present drew into; SDL makes a new one when the size changes.
    SDL_Surface* lastSurface_ = nullptr;
    int lastWidth_ = 0, lastHeight_ = 0;
    // On Wayland: what shows the frames, and the owner a dialog is given once both are shown
    // (a Wayland window has no parent before it has a role, which showing gives it).
    std::unique_ptr<WaylandPresenter> wayland_;
    int bufferScale_ = 1;
    Uint32 pendingOwner_ = 0;
};

}  // namespace plat::host
