#pragma once
// The AT-SPI adapter: serves the windows' accessibility models (Access.h) on the desktop's
// accessibility bus over GDBus, sends their events, and hands what clients ask back to the
// loop as AccessRequest events.
//
// Everything D-Bus happens on a thread of the bridge's own, with a GLib main context of its
// own: the loop never waits for the bus. The bus is found through the session bus
// (org.a11y.Bus.GetAddress); a session without one, a bus that never answers or one that
// goes away leaves the program as it was, saying nothing. Until a client registers for
// events or calls on an object, wanted() is false and the windows build nothing.
//
// Clients' reads are answered from the last models sent; a request waits (a short while at
// most) for the loop to carry it out, so a client reading right after its action reads the
// outcome.

#include <functional>
#include <memory>

#include "plat/host/Host.h"

namespace plat::host {

class AtspiBridge {
public:
    // `post` queues an event for the loop and wakes it; it is called from the bridge's thread.
    explicit AtspiBridge(std::function<void(Event)> post);
    ~AtspiBridge();
    AtspiBridge(const AtspiBridge&) = delete;
    AtspiBridge& operator=(const AtspiBridge&) = delete;

    // The session bus this process would use, or empty where there is none to reach
    // (none set, or declared absent) : then no bridge is worth starting.
    static std::string SessionBusAddress();

    bool wanted() const;
    // From the loop: a window's changes; `originX`, `originY`: its client area's top-left on
    // the screen, and `scale`: screen pixels per logical pixel.
    void update(WindowId window, const AccessUpdate& update, int originX, int originY, double scale);
    void windowGone(WindowId window);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat::host
