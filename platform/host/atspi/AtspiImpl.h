#pragma once
// The bridge's state, shared by its connection code (AtspiBridge.cpp) and its objects
// (AtspiObjects.cpp). `mutex` guards what the loop's thread and the bridge's thread share;
// the connection itself is the bridge thread's alone.

#include <gio/gio.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AtspiBridge.h"

namespace plat::host {

struct AtspiBridge::Impl {
    struct Model {
        AccessId root = kNoAccessNode;
        std::map<AccessId, AccessNode> nodes;
        int originX = 0, originY = 0;
        double scale = 1;
    };
    // An object of the tree: the application (window 0), or a node of a window's model.
    struct Ref {
        WindowId window = kNoWindow;
        AccessId node = kNoAccessNode;
    };

    std::function<void(Event)> post;
    std::string sessionAddress;

    // The bridge thread's.
    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    GCancellable* cancellable = nullptr;
    GDBusConnection* session = nullptr;
    GDBusConnection* bus = nullptr;
    GDBusNodeInfo* interfaces = nullptr;
    guint subtree = 0;
    std::string uniqueName;
    std::string desktopName, desktopPath;
    int applicationId = 0;
    std::set<std::pair<std::string, std::string>> listeners;  // (client, event) registered with the registry

    std::atomic<bool> wanted{false};
    std::atomic<bool> stopping{false};

    std::mutex mutex;
    std::condition_variable changed;
    std::map<WindowId, Model> models;
    std::vector<std::pair<WindowId, AccessEvent>> events;  // to send
    std::vector<std::pair<WindowId, bool>> windowsComing;  // added (true) or gone, roots' children
    std::map<WindowId, AccessId> goneRoots;
    std::map<std::uint64_t, AccessAnswer> answers;
    std::uint64_t serial = 0;
    bool flushQueued = false;

    std::thread thread;

    // Connection (AtspiBridge.cpp).
    void run();
    void connectSession();
    void askBusAddress();
    void connectBus(const std::string& address);
    void registered();
    void becomeWanted();
    void flush();
    void queueFlush();
    void lost();
    void emit(const std::string& path, const char* iface, const char* member, const char* detail, int detail1,
              int detail2, GVariant* any);

    // Objects (AtspiObjects.cpp); `lock` is held where named.
    std::string pathOf(Ref r) const;
    std::optional<Ref> refOf(const char* path) const;
    GVariant* reference(Ref r) const;  // (so)
    GVariant* nullReference() const;
    const AccessNode* node(Ref r) const;  // lock held
    void call(Ref r, const char* iface, const char* method, GVariant* params, GDBusMethodInvocation* invocation);
    GVariant* property(Ref r, const char* iface, const char* name);
    bool setProperty(Ref r, const char* iface, const char* name, GVariant* value);
    std::vector<const char*> interfacesOf(Ref r);
    // Sends a request to the loop and waits a little for its answer.
    std::optional<AccessAnswer> ask(WindowId window, AccessRequest request);
    // Waits, a little, for the first models after someone started listening.
    void awaitModels(std::unique_lock<std::mutex>& lock);
};

}  // namespace plat::host
