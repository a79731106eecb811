// A client's walk of the real program's whole tree over the accessibility bus: for every
// object its children, name, role and states, one round trip each, as a screen reader that
// keeps no cache reads them. The program runs in a private X server on private buses.

#include <benchmark/benchmark.h>
#include <gio/gio.h>
#include <signal.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PrivateBus.h"
#include "xkit/ChildProcess.h"
#include "xkit/Wait.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

namespace {

using namespace accessbus;
using Ref = std::pair<std::string, std::string>;  // bus name, object path

// Returns a reply the caller must unref, or null on any failure, since the error is discarded. A
// floating `args` is consumed by the call. An object that doesn't answer holds the caller for at
// most 5000 ms.
GVariant* call(GDBusConnection* bus, const Ref& r, const char* iface, const char* method, GVariant* args = nullptr) {
    return g_dbus_connection_call_sync(bus, r.first.c_str(), r.second.c_str(), iface, method, args, nullptr,
                                       G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
}

// A failed call gives an empty list, the same as an object without children, so `walk` carries on
// and `BM_WalkTheWholeTree` can poll with it.
std::vector<Ref> children(GDBusConnection* bus, const Ref& r) {
    std::vector<Ref> out;
    GVariant* reply = call(bus, r, "org.a11y.atspi.Accessible", "GetChildren");
    if (!reply) return out;
    GVariantIter* iter = nullptr;
    g_variant_get(reply, "(a(so))", &iter);
    // The `&` formats lend pointers into the variant's own data instead of copying. The strings
    // are therefore copied into `out` before the reply is unreferenced.
    const gchar *name = nullptr, *path = nullptr;
    while (g_variant_iter_next(iter, "(&s&o)", &name, &path)) out.emplace_back(name, path);
    g_variant_iter_free(iter);
    g_variant_unref(reply);
    return out;
}

// Every object below `r`, each read as a client reads it; how many there are.
int walk(GDBusConnection* bus, const Ref& r) {
    // Starts at one for `r` itself, counted even if its calls fail. A root with two leaves gives 1
    // + 1 + 1 = 3, at four calls an object, so 12 round trips.
    int count = 1;
    for (const char* method : {"GetRole", "GetState"})
        if (GVariant* v = call(bus, r, "org.a11y.atspi.Accessible", method)) g_variant_unref(v);
    if (GVariant* v = call(bus, r, "org.freedesktop.DBus.Properties", "Get",
                           g_variant_new("(ss)", "org.a11y.atspi.Accessible", "Name")))
        g_variant_unref(v);
    for (const Ref& child : children(bus, r)) count += walk(bus, child);
    return count;
}

// Asks the session bus where the accessibility bus listens, over a connection of its own that is
// dropped before returning.
std::string accessibilityBusAddress(const std::string& session) {
    GDBusConnection* c = g_dbus_connection_new_for_address_sync(
        session.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    if (!c) return {};
    std::string address;
    if (GVariant* v = call(c, {"org.a11y.Bus", "/org/a11y/bus"}, "org.a11y.Bus", "GetAddress")) {
        const gchar* a = nullptr;
        g_variant_get(v, "(&s)", &a);
        // Copied while `v` is still alive, as `a` points into it.
        address = a;
        g_variant_unref(v);
    }
    g_object_unref(c);
    return address;
}

void BM_WalkTheWholeTree(benchmark::State& state) {
    xkit::XvfbServer server;
    TempDir dir;
    AccessibilityBus buses(server.display(), dir.path());
    xkit::XDisplay display(server.display());
    xkit::ChildProcess program({SHOWCASE_PATH}, buses.environment());
    if (!display.waitForWindow("Form1 (Showcase example)", 20)) return state.SkipWithError("no window");
    std::string session;
    for (const auto& [name, value] : buses.environment())
        if (name == "DBUS_SESSION_BUS_ADDRESS") session = value;
    // The message bus flag makes GDBus say Hello and get a unique name, which a bus requires
    // before it routes calls.
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        accessibilityBusAddress(session).c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    if (!bus) return state.SkipWithError("no accessibility bus");
    const Ref desktop{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
    std::optional<Ref> app;
    // A window on screen doesn't mean the program has registered with the accessibility bus yet,
    // so the desktop's children are polled. If there are several, the last one is kept.
    xkit::waitUntil(
        [&] {
            for (const Ref& a : children(bus, desktop)) app = a;
            return app.has_value();
        },
        20);
    if (!app) return state.SkipWithError("the program is not on the desktop");
    int objects = 0;
    // Overwritten, not summed, so the counter is the size of one walk however many iterations run.
    for (auto _ : state) objects = walk(bus, *app);
    state.counters["objects"] = objects;
    g_object_unref(bus);
    display.sendDeleteWindow(*display.findWindow("Form1 (Showcase example)"));
    if (!program.wait(20)) program.kill(SIGKILL);
}
BENCHMARK(BM_WalkTheWholeTree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
