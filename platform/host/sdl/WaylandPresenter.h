#pragma once
// Shows a window's frames on SDL's Wayland surface through shared-memory buffers, at the
// output's scale (wl_surface.set_buffer_scale), so a frame of 2 × 2 pixels per logical pixel
// is shown 1:1, not enlarged.
//
// The compositor reads a buffer until it gives it back, so frames go into whichever buffer
// it does not hold (a few at most); each buffer remembers what it missed of the frames
// that went into the others, and gets only that, and the new damage, copied in.
// A surface may take buffers only once its window is shown (its role configured): frames
// presented before wait in a buffer until then.

#include <span>
#include <vector>

#include "plat/host/Host.h"

struct wl_buffer;
struct wl_surface;

namespace plat::host {

class WaylandConnection;

class WaylandPresenter {
public:
    WaylandPresenter(WaylandConnection& connection, wl_surface* surface);
    ~WaylandPresenter();
    WaylandPresenter(const WaylandPresenter&) = delete;
    WaylandPresenter& operator=(const WaylandPresenter&) = delete;

    // `frame`: the whole window in buffer pixels, `bufferScale` of them per logical pixel.
    // Throws std::runtime_error when no buffer can be made.
    void present(const PixelView& frame, std::span<const IntRect> dirty, int bufferScale);
    // The window was shown (again): its role is new and holds no buffer yet.
    void shown();
    // The window was hidden: nothing may be attached until it is shown again.
    void hidden() { showing_ = false; }
    // Commits the surface as it is. Decorations drawn by the client (libdecor) are
    // subsurfaces whose changes (a new look as the window is activated, where they take
    // input) apply only when the window's own surface commits; SDL lets them change in its
    // dispatch but commits nothing, and a program that draws only when something changed
    // would leave them pending.
    void refresh();

    // The compositor gives a buffer back.
    void released(wl_buffer* buffer);

private:
    struct Buffer;
    Buffer* freeBuffer(int width, int height);
    Buffer& makeBuffer(int width, int height);
    void destroy(Buffer& buffer);
    void dropRetired();
    void attach(Buffer& buffer, std::span<const IntRect> damage);

    WaylandConnection& connection_;
    wl_surface* surface_;
    std::vector<Buffer*> buffers_;
    Buffer* latest_ = nullptr;  // the one holding the newest frame
    bool attached_ = false;     // a buffer is on the surface
    int bufferScale_ = 1;
    bool showing_ = false;
};

}  // namespace plat::host
