#pragma once
// What the host needs of SDL's Wayland connection beside what SDL does with it: the
// compositor's shared-memory buffers, since SDL 2's Wayland driver shows pixels only through
// OpenGL (tens of milliseconds and megabytes at start-up through a software rasteriser),
// and a way to tell that the compositor has gone.
//
// Its objects live on an event queue of their own: SDL reads the connection and routes
// their events there, but only this class dispatches them, so SDL's dispatch never calls
// into the host and the host's never into SDL.

#include <cstdint>
#include <string>

struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;

namespace plat::host {

class WaylandConnection {
public:
    // `display`: SDL's connection. Throws std::runtime_error when the compositor offers no
    // shared memory or the connection fails meanwhile.
    explicit WaylandConnection(wl_display* display);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    wl_display* display() const { return display_; }
    wl_event_queue* queue() const { return queue_; }
    wl_shm* shm() const { return shm_; }

    // Handles what SDL has read for this queue meanwhile (buffers given back); never blocks.
    void dispatchPending();
    // Waits for the next event of this queue; false when the connection is broken.
    bool dispatchNext();
    // Sends what is buffered.
    void flush();
    // Once the connection broke (the compositor ended or refused a request): why, else "".
    std::string lossReason() const;

    // wl_registry's listener, which sees each global the compositor offers.
    void announce(wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version);

private:
    wl_display* display_;
    wl_event_queue* queue_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_shm* shm_ = nullptr;
};

}  // namespace plat::host
