// The bridge's connection: the session bus, the accessibility bus it names, registration
// with the registry, the models the loop sends and the events they carry.

#include "AtspiBridge.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "AtspiImpl.h"
#include "AtspiInterfaces.h"
#include "AtspiMapping.h"

namespace plat::host {

namespace {

// Used on both sides: our own root object sits at this path, and Embed is called on the registry's
// object of the same path.
constexpr char kRootPath[] = "/org/a11y/atspi/accessible/root";
constexpr char kRegistry[] = "org.a11y.atspi.Registry";
constexpr char kRegistryPath[] = "/org/a11y/atspi/registry";
// A bus that takes longer than this to answer is treated as absent.
constexpr int kCallTimeoutMs = 5000;

using Impl = AtspiBridge::Impl;

// The signal's detail string, which narrows a shared member: one "PropertyChange" serves both
// names and values, one "StateChanged" every state. Kinds that fall to the default are sent by
// flush() with an empty detail of its own.
const char* eventDetail(const AccessEvent& e) {
    switch (e.kind) {
        case AccessEventKind::StateChanged: return atspi::stateName(e.state);
        case AccessEventKind::NameChanged: return "accessible-name";
        case AccessEventKind::ValueChanged: return "accessible-value";
        case AccessEventKind::TextInserted: return "insert";
        case AccessEventKind::TextRemoved: return "delete";
        case AccessEventKind::ChildAdded: return "add";
        case AccessEventKind::ChildRemoved: return "remove";
        default: return "";
    }
}

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): "né" is the three
// bytes 6E C3 A9 and gives 2.
int characters(const std::string& s) {
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The subtree's callbacks: every object lives under /org/a11y/atspi/accessible.
gchar** enumerate(GDBusConnection*, const gchar*, const gchar*, gpointer data) {
    auto* impl = static_cast<Impl*>(data);
    // This runs on the bridge's thread while update() and windowGone() may change the models from
    // another.
    std::lock_guard lock(impl->mutex);
    GPtrArray* names = g_ptr_array_new();
    g_ptr_array_add(names, g_strdup("root"));
    // Node 17 of window 3 is listed as "w3_17". The window is part of the name because each
    // window's model has its own map of ids.
    for (const auto& [window, model] : impl->models)
        for (const auto& [id, node] : model.nodes)
            g_ptr_array_add(names, g_strdup_printf("w%u_%u", window, id));
    g_ptr_array_add(names, nullptr);
    // GDBus frees a null-terminated vector of strings, so only the array's wrapper is freed here
    // and the strings go with the result.
    return reinterpret_cast<gchar**>(g_ptr_array_free(names, FALSE));
}

// Tells GDBus which interfaces one object has. Null means there is no such object. `node` is null
// when the subtree's own top is asked about.
GDBusInterfaceInfo** introspect(GDBusConnection*, const gchar*, const gchar*, const gchar* node, gpointer data) {
    auto* impl = static_cast<Impl*>(data);
    const std::string path = std::string("/org/a11y/atspi/accessible/") + (node ? node : "");
    const std::optional<Impl::Ref> ref = impl->refOf(path.c_str());
    if (!ref) return nullptr;
    // GDBus drops one reference for each entry of the returned vector, so each entry gets its own;
    // the parsed XML keeps the originals. Names the XML does not describe are left out.
    GPtrArray* infos = g_ptr_array_new();
    for (const char* name : impl->interfacesOf(*ref))
        if (GDBusInterfaceInfo* info = g_dbus_node_info_lookup_interface(impl->interfaces, name))
            g_ptr_array_add(infos, g_dbus_interface_info_ref(info));
    g_ptr_array_add(infos, nullptr);
    return reinterpret_cast<GDBusInterfaceInfo**>(g_ptr_array_free(infos, FALSE));
}

void methodCall(GDBusConnection*, const gchar*, const gchar* path, const gchar* iface, const gchar* method,
                GVariant* params, GDBusMethodInvocation* invocation, gpointer data) {
    auto* impl = static_cast<Impl*>(data);
    const std::optional<Impl::Ref> ref = impl->refOf(path);
    // A client may still hold the path of an object that has gone since. The error completes the
    // invocation, so the call must not go on to call(), which would have the same invocation to
    // answer.
    if (!ref) {
        g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownObject", path);
        return;
    }
    impl->call(*ref, iface, method, params, invocation);
}

GVariant* getProperty(GDBusConnection*, const gchar*, const gchar* path, const gchar* iface, const gchar* name,
                      GError** error, gpointer data) {
    auto* impl = static_cast<Impl*>(data);
    const std::optional<Impl::Ref> ref = impl->refOf(path);
    GVariant* value = ref ? impl->property(*ref, iface, name) : nullptr;
    // GDBus expects the error to be set whenever null is returned, so an unknown object and an
    // unknown property end in the same error.
    if (!value) g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", name);
    return value;
}

gboolean setProperty(GDBusConnection*, const gchar*, const gchar* path, const gchar* iface, const gchar* name,
                     GVariant* value, GError** error, gpointer data) {
    auto* impl = static_cast<Impl*>(data);
    const std::optional<Impl::Ref> ref = impl->refOf(path);
    if (ref && impl->setProperty(*ref, iface, name, value)) return TRUE;
    g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_FAILED, "cannot set %s", name);
    return FALSE;
}

const GDBusInterfaceVTable kVTable = {methodCall, getProperty, setProperty, {}};

// The calls reach the interfaces' functions with the bridge as their data.
const GDBusInterfaceVTable* dispatch(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                                     gpointer* callData, gpointer data) {
    *callData = data;
    // One table serves all objects and interfaces: its functions find the object again from the
    // path and the interface name they are given.
    return &kVTable;
}

const GDBusSubtreeVTable kSubtree = {enumerate, introspect, dispatch, {}};

void listenerChanged(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* signal,
                     GVariant* params, gpointer data) {
    auto* impl = static_cast<Impl*>(data);
    const gchar *client = nullptr, *event = nullptr;
    // The parameters come from another process; g_variant_get needs their type to match its format
    // string exactly, so anything else is dropped first.
    if (!g_variant_is_of_type(params, G_VARIANT_TYPE("(ss)"))) return;
    // "&s" borrows: both strings belong to `params` and are not freed here.
    g_variant_get(params, "(&s&s)", &client, &event);
    if (g_strcmp0(signal, "EventListenerRegistered") == 0) impl->listeners.emplace(client, event);
    else impl->listeners.erase({client, event});
    // The first listener turns the bridge on. Losing the last one does not turn it off here;
    // lost() does that when the bus closes.
    if (!impl->listeners.empty()) impl->becomeWanted();
}

void connectionClosed(GDBusConnection*, gboolean, GError*, gpointer data) { static_cast<Impl*>(data)->lost(); }

}  // namespace

// An empty result means no bus, and the bridge then stays idle. A set variable decides alone: one
// that starts with "disabled:" gives empty without trying the socket. Otherwise a runtime
// directory of /run/user/1000 gives "unix:path=/run/user/1000/bus", provided that file exists.
std::string AtspiBridge::SessionBusAddress() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return std::string(address).rfind("disabled:", 0) == 0 ? std::string() : address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    const std::string socket = std::string(runtime) + "/bus";
    return access(socket.c_str(), F_OK) == 0 ? "unix:path=" + socket : std::string();
}

AtspiBridge::AtspiBridge(std::function<void(Event)> post) : impl_(std::make_unique<Impl>()) {
    impl_->post = std::move(post);
    impl_->sessionAddress = SessionBusAddress();
    // Without an address no context, loop or thread is made; queueFlush() tests for the context
    // and the destructor for the thread, so both depend on this all-or-nothing start.
    if (impl_->sessionAddress.empty()) return;
    impl_->context = g_main_context_new();
    impl_->loop = g_main_loop_new(impl_->context, FALSE);
    impl_->cancellable = g_cancellable_new();
    // The thread holds a plain pointer to the Impl, so the destructor has to join it before impl_
    // is released.
    impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
}

AtspiBridge::~AtspiBridge() {
    Impl& impl = *impl_;
    if (!impl.thread.joinable()) return;
    // Set before the wake-up, because the waits in ask() and awaitModels() test it to give up
    // early instead of sitting out their two seconds.
    impl.stopping = true;
    impl.changed.notify_all();
    g_cancellable_cancel(impl.cancellable);
    g_main_loop_quit(impl.loop);
    impl.thread.join();
    // Only after the join: until then the bridge's thread may still be using the connection, the
    // subtree and the parsed interfaces.
    if (impl.bus) {
        if (impl.subtree) g_dbus_connection_unregister_subtree(impl.bus, impl.subtree);
        // The connection may outlive our reference, so the "closed" handler, which carries the
        // Impl as its data, is taken off first.
        g_signal_handlers_disconnect_by_data(impl.bus, &impl);
        g_object_unref(impl.bus);
    }
    if (impl.session) g_object_unref(impl.session);
    if (impl.interfaces) g_dbus_node_info_unref(impl.interfaces);
    g_object_unref(impl.cancellable);
    g_main_loop_unref(impl.loop);
    g_main_context_unref(impl.context);
}

bool AtspiBridge::wanted() const { return impl_->wanted; }

void AtspiBridge::update(WindowId window, const AccessUpdate& update, int originX, int originY, double scale) {
    Impl& impl = *impl_;
    {
        // The scope ends before queueFlush(), which takes the same non-recursive mutex.
        std::lock_guard lock(impl.mutex);
        Impl::Model& model = impl.models[window];
        // A window is announced once, with the first update that names a root. This has to be
        // tested before the next line stores that root.
        if (model.root == kNoAccessNode && update.root != kNoAccessNode) impl.windowsComing.emplace_back(window, true);
        // An update without a root leaves the earlier one in place.
        if (update.root != kNoAccessNode) model.root = update.root;
        model.originX = originX;
        model.originY = originY;
        model.scale = scale;
        // Removals go first, so an id that is both removed and sent again in one update ends up
        // present with its new content.
        for (AccessId id : update.removed) model.nodes.erase(id);
        for (const AccessNode& node : update.nodes) model.nodes[node.id] = node;
        for (const AccessEvent& e : update.events) impl.events.emplace_back(window, e);
        // Filed under the request's serial, by which the waiting ask() finds its own answer.
        for (const AccessAnswer& a : update.answers) impl.answers[a.serial] = a;
    }
    // Wakes ask(), which waits for an answer, and awaitModels(), which waits for a first model.
    impl.changed.notify_all();
    impl.queueFlush();
}

void AtspiBridge::windowGone(WindowId window) {
    Impl& impl = *impl_;
    {
        std::lock_guard lock(impl.mutex);
        const auto found = impl.models.find(window);
        if (found == impl.models.end()) return;
        // The model is erased here, before flush() runs, so its root is kept aside for the
        // "remove" signal that still has to name it.
        impl.goneRoots[window] = found->second.root;
        impl.windowsComing.emplace_back(window, false);
        impl.models.erase(found);
    }
    impl.queueFlush();
}

// Moves the sending to the bridge's thread. At most one flush is pending at a time: three updates
// before the loop gets to it cost one source, and that flush sends the events of all three.
void Impl::queueFlush() {
    if (!context) return;
    {
        std::lock_guard lock(mutex);
        if (flushQueued) return;
        flushQueued = true;
    }
    // Attached to the bridge's own context; g_idle_add() would run it on the default one.
    GSource* source = g_idle_source_new();
    g_source_set_callback(
        source,
        [](gpointer data) -> gboolean {
            static_cast<Impl*>(data)->flush();
            return G_SOURCE_REMOVE;
        },
        this, nullptr);
    g_source_attach(source, context);
    // The context holds its own reference once the source is attached.
    g_source_unref(source);
}

void Impl::run() {
    // Has to come before any connection is made: GDBus delivers replies, signals and calls to the
    // context that was the thread's default when they were asked for.
    g_main_context_push_thread_default(context);
    interfaces = g_dbus_node_info_new_for_xml(atspi::kInterfacesXml, nullptr);
    if (interfaces) connectSession();
    // Runs even when nothing could be connected; the thread then idles until the destructor quits
    // the loop.
    g_main_loop_run(loop);
    g_main_context_pop_thread_default(context);
}

namespace {

// Both buses are reached the same way: a client connection to a message bus, made without
// waiting; `connected` runs on this thread's loop once it stands, and never if it fails.
void connectToBus(Impl* impl, const std::string& address, void (*connected)(Impl*, GDBusConnection*)) {
    // Carries two pointers through the callback's single data argument. The callback takes it into
    // a unique_ptr first, so it is freed on failure too.
    struct Pending {
        Impl* impl;
        void (*connected)(Impl*, GDBusConnection*);
    };
    g_dbus_connection_new_for_address(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, impl->cancellable,
        [](GObject*, GAsyncResult* result, gpointer data) {
            const std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
            GDBusConnection* c = g_dbus_connection_new_for_address_finish(result, nullptr);
            if (!c) return;  // no bus there: nobody to serve
            // Losing a bus must not end the application.
            g_dbus_connection_set_exit_on_close(c, FALSE);
            // The reference to the connection passes to `connected`, which stores it; the
            // destructor gives it up.
            pending->connected(pending->impl, c);
        },
        new Pending{impl, connected});
}

}  // namespace

// The first link of a chain in which each step starts the next from its callback: session bus,
// address of the accessibility bus, connection to it, registered(). A step that fails ends the
// chain quietly, and the bridge is then never wanted.
void Impl::connectSession() {
    connectToBus(this, sessionAddress, [](Impl* impl, GDBusConnection* c) {
        impl->session = c;
        impl->askBusAddress();
    });
}

void Impl::askBusAddress() {
    g_dbus_connection_call(
        session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", nullptr, G_VARIANT_TYPE("(s)"),
        G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, cancellable,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
            if (!reply) return;  // no accessibility bus on this session
            const gchar* address = nullptr;
            g_variant_get(reply, "(&s)", &address);
            // Copied because `address` points into the reply, which is released on the next line.
            const std::string copy = address ? address : "";
            g_variant_unref(reply);
            if (!copy.empty()) static_cast<Impl*>(data)->connectBus(copy);
        },
        this);
}

void Impl::connectBus(const std::string& address) {
    connectToBus(this, address, [](Impl* impl, GDBusConnection* c) {
        impl->bus = c;
        impl->uniqueName = g_dbus_connection_get_unique_name(c) ? g_dbus_connection_get_unique_name(c) : "";
        // Connected before registered(), so that a bus lost during registration is noticed as
        // well.
        g_signal_connect(c, "closed", G_CALLBACK(connectionClosed), impl);
        impl->registered();
    });
}

void Impl::registered() {
    // The objects are in place before Embed makes them known, since the registry may call on our
    // root as soon as it hears of it. The flag lets calls reach objects without their being looked
    // up in the list enumerate() makes.
    subtree = g_dbus_connection_register_subtree(bus, "/org/a11y/atspi/accessible", &kSubtree,
                                                 G_DBUS_SUBTREE_FLAGS_DISPATCH_TO_UNENUMERATED_NODES, this, nullptr,
                                                 nullptr);
    // Subscribed before the present listeners are asked for, so one that registers in between is
    // not missed.
    for (const char* signal : {"EventListenerRegistered", "EventListenerDeregistered"})
        g_dbus_connection_signal_subscribe(bus, kRegistry, kRegistry, signal, kRegistryPath, nullptr,
                                           G_DBUS_SIGNAL_FLAGS_NONE, listenerChanged, this, nullptr);
    // Listeners registered before we came.
    g_dbus_connection_call(
        bus, kRegistry, kRegistryPath, kRegistry, "GetRegisteredEvents", nullptr, G_VARIANT_TYPE("(a(ss))"),
        G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, cancellable,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            auto* impl = static_cast<Impl*>(data);
            GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
            if (!reply) return;
            GVariantIter* iter = nullptr;
            g_variant_get(reply, "(a(ss))", &iter);
            const gchar *client = nullptr, *event = nullptr;
            while (g_variant_iter_next(iter, "(&s&s)", &client, &event)) impl->listeners.emplace(client, event);
            g_variant_iter_free(iter);
            g_variant_unref(reply);
            if (!impl->listeners.empty()) impl->becomeWanted();
        },
        this);
    // The desktop takes the application in.
    g_dbus_connection_call(
        bus, kRegistry, kRootPath, "org.a11y.atspi.Socket", "Embed",
        g_variant_new("((so))", uniqueName.c_str(), kRootPath), G_VARIANT_TYPE("((so))"), G_DBUS_CALL_FLAGS_NONE,
        kCallTimeoutMs, cancellable,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            auto* impl = static_cast<Impl*>(data);
            GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
            if (!reply) return;
            const gchar *name = nullptr, *path = nullptr;
            // The reply names the desktop's object, by bus name and path, that took our root in.
            g_variant_get(reply, "((&s&o))", &name, &path);
            impl->desktopName = name;
            impl->desktopPath = path;
            g_variant_unref(reply);
        },
        this);
}

// The loop is woken to send its windows' models.
void Impl::becomeWanted() {
    // Only the change from false to true posts a wake, however many listeners register. After
    // lost() has cleared the flag, the next listener wakes the loop again.
    if (wanted.exchange(true)) return;
    Event wake;
    wake.type = EventType::Wake;
    post(wake);
}

void Impl::lost() {
    wanted = false;
    listeners.clear();
}

// Needs an open bus, which flush() checks beforehand. A floating `any` is taken over by the tuple,
// so callers pass a fresh value and do not release it. The null destination makes the signal a
// broadcast.
void Impl::emit(const std::string& path, const char* iface, const char* member, const char* detail, int detail1,
                int detail2, GVariant* any) {
    GVariant* params = g_variant_new("(siiv@a{sv})", detail, detail1, detail2, any,
                                     g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0));
    g_dbus_connection_emit_signal(bus, nullptr, path.c_str(), iface, member, params, nullptr);
}

// Takes the queues over under the lock and sends without it, so update() is not held up by the
// bus.
void Impl::flush() {
    std::vector<std::pair<WindowId, AccessEvent>> sending;
    std::vector<std::pair<WindowId, bool>> windows;
    std::map<WindowId, AccessId> gone;
    {
        std::lock_guard lock(mutex);
        // Cleared under the same lock that empties the queues: whatever is added afterwards queues
        // a new flush. Cleared any later, such an event could be left waiting with no flush to
        // send it.
        flushQueued = false;
        sending.swap(events);
        windows.swap(windowsComing);
        gone.swap(goneRoots);
    }
    // What was taken is dropped, not kept for later, when nobody listens.
    if (!bus || g_dbus_connection_is_closed(bus) || !wanted) return;
    constexpr char kObject[] = "org.a11y.atspi.Event.Object";
    // Windows go before the other events, so clients hear of a new window before anything that
    // happens in it.
    for (const auto& [window, coming] : windows) {
        AccessId root = kNoAccessNode;
        if (coming) {
            std::lock_guard lock(mutex);
            const auto found = models.find(window);
            // The window came and went before this flush, so there is nothing left to announce.
            if (found == models.end()) continue;
            root = found->second.root;
        } else {
            root = gone[window];
        }
        emit(kRootPath, kObject, "ChildrenChanged", coming ? "add" : "remove", 0, 0, reference({window, root}));
    }
    for (const auto& [window, e] : sending) {
        const std::string path = pathOf({window, e.node});
        switch (e.kind) {
            case AccessEventKind::Focus:
                emit(path, "org.a11y.atspi.Event.Focus", "Focus", "", 0, 0, g_variant_new_int32(0));
                break;
            case AccessEventKind::StateChanged:
                emit(path, kObject, "StateChanged", eventDetail(e), e.on ? 1 : 0, 0, g_variant_new_int32(0));
                break;
            case AccessEventKind::NameChanged:
                emit(path, kObject, "PropertyChange", eventDetail(e), 0, 0, g_variant_new_string(e.text.c_str()));
                break;
            case AccessEventKind::ValueChanged: {
                // The number is read from the model as it is now, not from the event: if a value
                // goes 1, 2, 3 before one flush, all three signals carry 3. It stays 0 when the
                // node has gone or has no value.
                double current = 0;
                {
                    std::lock_guard lock(mutex);
                    if (const AccessNode* n = node({window, e.node}); n && n->value) current = n->value->current;
                }
                emit(path, kObject, "PropertyChange", eventDetail(e), 0, 0, g_variant_new_double(current));
                break;
            }
            case AccessEventKind::TextInserted:
            case AccessEventKind::TextRemoved:
                // The length goes out in characters: inserting "né" sends 2, not its 3 bytes.
                emit(path, kObject, "TextChanged", eventDetail(e), e.offset, characters(e.text),
                     g_variant_new_string(e.text.c_str()));
                break;
            case AccessEventKind::CaretMoved:
                emit(path, kObject, "TextCaretMoved", "", e.offset, 0, g_variant_new_int32(0));
                break;
            case AccessEventKind::ChildAdded:
            case AccessEventKind::ChildRemoved:
                emit(path, kObject, "ChildrenChanged", eventDetail(e), e.offset, 0, reference({window, e.child}));
                break;
            case AccessEventKind::WindowActivated:
                emit(path, "org.a11y.atspi.Event.Window", "Activate", "", 0, 0, g_variant_new_int32(0));
                break;
            case AccessEventKind::WindowDeactivated:
                emit(path, "org.a11y.atspi.Event.Window", "Deactivate", "", 0, 0, g_variant_new_int32(0));
                break;
        }
    }
}

// Puts a request to the application's loop and blocks until update() brings the answer with the
// same serial. Nothing is returned when two seconds pass or the bridge is stopping, so callers
// must handle a missing answer.
std::optional<AccessAnswer> Impl::ask(WindowId window, AccessRequest request) {
    std::unique_lock lock(mutex);
    request.serial = ++serial;
    // Kept apart because the request is moved into the event below.
    const std::uint64_t mine = request.serial;
    Event e;
    e.type = EventType::AccessRequest;
    e.window = window;
    e.access = std::move(request);
    // Posted without the lock, since the answer arrives through update(), which needs it.
    lock.unlock();
    post(std::move(e));
    lock.lock();
    // A handler that opens a modal box answers only when it closes; the client is told
    // the request is under way rather than kept waiting for it.
    changed.wait_for(lock, std::chrono::seconds(2), [&] { return stopping || answers.count(mine) > 0; });
    const auto found = answers.find(mine);
    if (found == answers.end()) return std::nullopt;
    const AccessAnswer answer = found->second;
    // Each answer is handed out once, then removed so the map does not keep it.
    answers.erase(found);
    return answer;
}

// Called with the lock held and returns with it held, but lets go of it in between: anything the
// caller read from the models before may have changed. The models may still be empty afterwards,
// after two seconds or when stopping.
void Impl::awaitModels(std::unique_lock<std::mutex>& lock) {
    if (!models.empty()) return;
    lock.unlock();
    // Being asked for objects counts as being wanted, even before any listener has registered; the
    // wake makes the loop send its windows.
    becomeWanted();
    lock.lock();
    changed.wait_for(lock, std::chrono::seconds(2), [&] { return stopping || !models.empty(); });
}

}  // namespace plat::host
