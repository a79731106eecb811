#include "WaylandConnection.h"

#include <wayland-client.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace plat::host {

namespace {

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
    static_cast<WaylandConnection*>(data)->announce(registry, name, interface, version);
}

void onGlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener registryListener = {onGlobal, onGlobalRemove};

}  // namespace

WaylandConnection::WaylandConnection(wl_display* display) : display_(display) {
    queue_ = wl_display_create_queue(display_);
    if (!queue_) throw std::runtime_error("cannot make an event queue on the Wayland connection");
    // The registry is made straight onto the queue, so no event of it can reach SDL's.
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
    if (!wrapped) {
        wl_event_queue_destroy(queue_);
        throw std::runtime_error("cannot reach the Wayland registry");
    }
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue_);
    registry_ = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    wl_registry_add_listener(registry_, &registryListener, this);
    const bool answered = wl_display_roundtrip_queue(display_, queue_) >= 0;
    if (!answered || !shm_) {
        const std::string reason = answered ? "the Wayland compositor offers no shared memory (wl_shm)"
                                            : "the Wayland connection failed: " + lossReason();
        if (shm_) wl_shm_destroy(shm_);
        wl_registry_destroy(registry_);
        wl_event_queue_destroy(queue_);
        throw std::runtime_error(reason);
    }
}

WaylandConnection::~WaylandConnection() {
    wl_shm_destroy(shm_);
    wl_registry_destroy(registry_);
    wl_event_queue_destroy(queue_);
}

void WaylandConnection::announce(wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
    // Version 1 has all the host asks of it: a pool, a buffer, XRGB8888 (which every
    // compositor must take).
    if (!shm_ && std::strcmp(interface, wl_shm_interface.name) == 0)
        shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}

void WaylandConnection::dispatchPending() { wl_display_dispatch_queue_pending(display_, queue_); }

bool WaylandConnection::dispatchNext() { return wl_display_dispatch_queue(display_, queue_) >= 0; }

void WaylandConnection::flush() { wl_display_flush(display_); }

std::string WaylandConnection::lossReason() const {
    const int error = wl_display_get_error(display_);
    if (error == 0) return {};
    if (error == EPROTO) return "the compositor refused a request";
    return std::strerror(error);
}

}  // namespace plat::host
