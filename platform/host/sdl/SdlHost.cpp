#include "plat/host/SdlHost.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <wayland-client-core.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AtspiBridge.h"
#include "DesktopScale.h"
#include "DisplayChoice.h"
#include "LocaleDecimalSymbol.h"
#include "SdlEventTranslator.h"
#include "SdlWindow.h"
#include "SessionBusProbe.h"
#include "WaylandConnection.h"
#include "X11DialogFocus.h"
#include "X11EventWait.h"

namespace plat::host {

namespace {

std::atomic<bool> hostAlive{false};

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Set before SDL_Init. Each costs start-up time, memory or CPU without giving the library
// anything it uses. Environment variables of the same names still override them.
void setHints() {
    // A plain shared-memory framebuffer: OpenGL through a software rasteriser costs tens
    // of milliseconds and ~90 MB at start-up and about 15 times as much per present.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The library decides what closing a window means; SDL_QUIT then only comes from
    // outside (signals), and a close box does not arrive twice.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Touch arrives as fingers; mouse events made up from them would be a second copy.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A desktop window has no business keeping the screen awake, and asking for it goes
    // through the session bus at start-up.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Asking a compositor to step aside is for full-screen games; for a window it only flickers.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A press that comes with the window's focus (the click that brings it forward, or one
    // right after it appears) is the user's too: SDL would otherwise drop it, and with it
    // the start of a stroke.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

// Events the library never reads: ignoring them keeps them out of the queue, so they cannot
// wake an idle loop. Drops also stay off, so windows do not advertise drag-and-drop.
void ignoreUnusedEvents() {
    const Uint32 unused[] = {
        SDL_TEXTEDITING, SDL_TEXTEDITING_EXT, SDL_KEYMAPCHANGED, SDL_DOLLARGESTURE, SDL_DOLLARRECORD,
        SDL_MULTIGESTURE, SDL_CLIPBOARDUPDATE, SDL_DROPFILE, SDL_DROPTEXT, SDL_DROPBEGIN, SDL_DROPCOMPLETE,
        SDL_DISPLAYEVENT, SDL_LOCALECHANGED, SDL_SYSWMEVENT, SDL_APP_TERMINATING, SDL_APP_LOWMEMORY,
    };
    for (Uint32 type : unused) SDL_EventState(type, SDL_IGNORE);
}

// SDL connects to the session bus at start-up (for screen-saver and input-method services).
// With no bus address in the environment and no bus at the standard per-user path, libdbus
// falls back to X11 "autolaunch": it forks dbus-launch to start a bus of its own, which
// costs a fork and exec where dbus-launch is missing (1-2 ms) and leaves a daemon running
// where it is present. An input method cannot be reached through a bus that did not exist
// before, so in that case the bus is declared absent instead.
//
// A bus that takes the connection and never answers would hold SDL for ever (it waits for
// the bus's answer without a limit): a bus silent for this long is declared absent too.
constexpr int kSessionBusAnswerMs = 100;

void avoidSessionBusAutolaunch() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) {
        if (std::strncmp(address, "disabled:", 9) != 0 && !sessionBusAnswers(address, kSessionBusAnswerMs))
            setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        return;
    }
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    const std::string standard = runtimeDir && *runtimeDir ? std::string(runtimeDir) + "/bus" : std::string();
    if (!standard.empty() && access(standard.c_str(), F_OK) == 0 && sessionBusAnswers("unix:path=" + standard, kSessionBusAnswerMs))
        return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

bool isVisibleDriver(const char* name) {
    return name && (std::strcmp(name, "x11") == 0 || std::strcmp(name, "wayland") == 0);
}

// Destroys an undecorated window's xdg role objects after hiding it, before SDL frees the
// window. SDL 2.26 leaves them alive (the frame it made them through lets go but does not end
// them), so the compositor's later configure would reach the freed window, and weston hands
// the keyboard back to the window behind only when the role ends.
void endWaylandRole(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return;
    SDL_HideWindow(window);
    // The destroy request is the first (opcode 0) of both interfaces.
    for (void* object : {static_cast<void*>(info.info.wl.xdg_toplevel), static_cast<void*>(info.info.wl.xdg_surface)}) {
        if (!object) continue;
        auto* proxy = static_cast<wl_proxy*>(object);
        wl_proxy_marshal_flags(proxy, 0, nullptr, wl_proxy_get_version(proxy), WL_MARSHAL_FLAG_DESTROY);
    }
}

bool isWayland() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "wayland") == 0;
}

// Only a window system a user can see counts: SDL would otherwise fall back to drawing
// off-screen, and the program would run on where nobody can reach it. Each that the
// environment offers is tried in turn (see DisplayChoice.h); an SDL_VIDEODRIVER of the
// user's own is taken as it stands and checked after start.
void openVideo() {
    if (const char* forced = std::getenv("SDL_VIDEODRIVER"); forced && *forced) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
        if (!isVisibleDriver(SDL_GetCurrentVideoDriver()))
            throw std::runtime_error(std::string("cannot open a display: no X11 or Wayland display (SDL chose \"") +
                                     (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") + "\")");
        return;
    }
    const DisplayChoice choice = chooseDisplays([](const char* name) { return std::getenv(name); });
    for (const DisplayCandidate& candidate : choice.candidates) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, candidate.driver);
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
    }
    throw std::runtime_error(noDisplayMessage(choice));
}

// The connection to the display broke (the server or compositor ended, the session logged
// out). Nothing may touch the display again: on X11 the ordinary exit path would destroy
// windows through the dead connection, which Xlib answers by waiting for a reply forever.
// So the process ends here, saying why.
[[noreturn]] void connectionLost(const std::string& detail) {
    const std::string message = "showcase: the connection to the display was lost" + detail + "\n";
    (void)!write(STDERR_FILENO, message.data(), message.size());
    _exit(1);
}

// Xlib calls this when its connection breaks; it must not return.
int displayConnectionLost(Display*) { connectionLost(""); }

// Xlib calls this for a request the server refused. A window can be gone before the server
// gets to a request on it: another program's, whose clipboard request is answered after it
// closed, or one of ours whose destruction overtook a request sent through another
// connection. A request to a window nobody can see any more loses nothing, so the refusal
// is reported and survived; any other goes to the handler that was there before (SDL's,
// then Xlib's, which ends the process).
XErrorHandler previousErrorHandler = nullptr;

int windowMayBeGone(Display* display, XErrorEvent* error) {
    if (error->error_code != BadWindow) return previousErrorHandler ? previousErrorHandler(display, error) : 0;
    // Xlib's own table of request names; reading it sends nothing to the server.
    const std::string number = std::to_string(error->request_code);
    char request[64] = "";
    XGetErrorDatabaseText(display, "XRequest", number.c_str(), number.c_str(), request, sizeof request);
    std::fprintf(stderr, "showcase: the display refused a request (%s) on window 0x%lx, which is gone; going on\n",
                 request, error->resourceid);
    return 0;
}

// Milliseconds to wait for `seconds`, rounded up: waking a little early would only mean a
// second, empty wait.
int waitMilliseconds(double seconds) {
    const double ms = std::ceil(seconds * 1000.0);
    return ms >= INT_MAX ? INT_MAX : static_cast<int>(ms);
}

Display* x11Connection(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

}  // namespace

struct SdlHost::State final : SdlWindowLookup {
    State() : translator(*this, registerWakeEvent()) {}
    ~State() override {
        // First: its thread may be posting to us.
        bridge.reset();
        windows.clear();
        retired.clear();
        if (anchor) SDL_DestroyWindow(anchor);
    }

    static Uint32 registerWakeEvent() {
        const Uint32 type = SDL_RegisterEvents(1);
        if (type == static_cast<Uint32>(-1)) fail("cannot register the wake-up event");
        return type;
    }

    bool clientSizeOf(WindowId window, int& width, int& height) const override {
        const auto found = windows.find(window);
        if (found == windows.end()) return false;
        found->second->clientSize(width, height);
        return true;
    }

    SdlWindow& window(WindowId id) const {
        const auto found = windows.find(id);
        if (found == windows.end()) throw std::invalid_argument("no window with id " + std::to_string(id));
        return *found->second;
    }

    // SDL reports a broken Wayland connection as a request to quit, as if the user had asked;
    // the program must instead end at once, failing, as on X11.
    void checkWaylandConnection() const {
        if (!wayland) return;
        if (const std::string reason = wayland->lossReason(); !reason.empty())
            connectionLost(" (the Wayland compositor: " + reason + ")");
    }

    // The window a dialog belongs to, while it exists; null for other windows.
    SDL_Window* ownerOf(const SdlWindow& dialog) const {
        if (dialog.options().kind != WindowKind::Dialog) return nullptr;
        const auto found = windows.find(dialog.options().owner);
        return found == windows.end() ? nullptr : found->second->handle();
    }

    // A press aims at the window it lands on, unless a dialog of that window is open: the
    // window takes no input then, and the keyboard belongs to the dialog.
    void pressedOn(WindowId id) {
        const auto found = windows.find(id);
        if (!x11Focus || found == windows.end()) return;
        SDL_Window* target = found->second->handle();
        // In creation order, so a dialog of a dialog comes after the one it belongs to.
        for (const auto& entry : windows) {
            const SdlWindow& window = *entry.second;
            if (ownerOf(window) == target && (SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_SHOWN))
                target = window.handle();
        }
        x11Focus->pressed(target);
    }

    // SDL sleeps in the window system's queue only while some window exists; with none it
    // wakes every millisecond to look for events. A hidden 1 x 1 window keeps it asleep
    // when the library has no window (before the first, after the last). (On X11 the host
    // sleeps by itself and needs no window for it.)
    void keepSomethingToWaitOn() {
        if (windows.empty() && !anchor) anchor = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    }

    // Read once, at start: a desktop publishes its scale for the session, and windows
    // already open could not follow a change anyway. Where SDL scales windows itself, its
    // window units are already logical; on X11 they are pixels, and this host scales.
    // The hidden window it is read from is the one kept to wait on, and on X11 the one that
    // gives the host SDL's connection.
    void readDisplayScale() {
        if (!anchor) anchor = SDL_CreateWindow("", 0, 0, 100, 100, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!anchor) return;  // no window to ask: the scale stays 1
        if (const std::optional<double> reported = sdlReportedScale(anchor)) {
            displayScale = *reported;
        } else if (const std::optional<double> published = publishedX11Scale(anchor)) {
            displayScale = unitScale = *published;
            translator.setUnitScale(unitScale);
        }
    }

    double now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

    // Where the window system is not X11: SDL's own wait, which wakes itself its own way.
    // It cannot sleep on the program's descriptors too; while some are watched it looks at
    // them between waits of at most kWatchedLookMs. (A sleep of the host's own on that
    // window system, as on X11, would take them into the one wait.)
    static constexpr int kWatchedLookMs = 20;
    bool waitInSdl(Event& out, bool limited, double deadline) {
        keepSomethingToWaitOn();
        for (;;) {
            if (takeReadyDescriptor(out, watched.readyNow())) return true;
            SDL_Event event;
            int got = 0;
            if (!watched.empty()) {
                const double left = limited ? deadline - now() : kWatchedLookMs / 1000.0;
                got = left <= 0 ? SDL_PollEvent(&event)
                                : SDL_WaitEventTimeout(&event, std::min(kWatchedLookMs, waitMilliseconds(left)));
                checkWaylandConnection();
                if (!got && (!limited || deadline - now() > 0)) continue;
            } else if (!limited) {
                if (SDL_WaitEvent(&event) == 0) {
                    checkWaylandConnection();
                    fail("waiting for events failed");
                }
                got = 1;
            } else {
                const double left = deadline - now();
                got = left <= 0 ? SDL_PollEvent(&event) : SDL_WaitEventTimeout(&event, waitMilliseconds(left));
            }
            checkWaylandConnection();
            // A window's state changed (activated, resized, shown): its decorations were
            // drawn anew with it, and show once the window's surface commits.
            if (got && wayland && event.type == SDL_WINDOWEVENT)
                for (auto& [id, window] : windows) window->refreshWayland();
            // SDL counts its timeout in whole milliseconds of its own clock, so it can give
            // up a little before our deadline: wait out the rest rather than return early.
            if (!got) {
                if (limited && deadline - now() > 0) continue;
                return false;
            }
            if (std::optional<Event> translated = translator.translate(event)) {
                out = std::move(*translated);
                return true;
            }
            // An event we do not report: wait again for what is left of the timeout (once
            // past the deadline that is a poll, which ends the loop when the queue is empty).
        }
    }

    static bool takeReadyDescriptor(Event& out, std::optional<int> ready) {
        if (!ready) return false;
        out = Event{};
        out.type = EventType::DescriptorReady;
        out.descriptor = *ready;
        return true;
    }

    double displayScale = 1;
    double unitScale = 1;  // window units per logical pixel
    WatchedDescriptors watched;
    // SDL's window ids grow, so the map's order is creation order.
    std::map<WindowId, std::unique_ptr<SdlWindow>> windows;
    // On Wayland, windows the library destroyed, hidden but kept until the host ends (see destroyWindow).
    std::vector<std::unique_ptr<SdlWindow>> retired;
    SDL_Window* anchor = nullptr;
    SdlEventTranslator translator;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    // On X11, the host's own sleep (see X11EventWait.h) and the keyboard's way to and from
    // dialogs (see X11DialogFocus.h); made once the anchor gives the connection.
    std::unique_ptr<X11EventWait> x11Wait;
    std::unique_ptr<X11DialogFocus> x11Focus;
    // On Wayland, what shows the frames (see WaylandConnection.h); made from the anchor too.
    std::unique_ptr<WaylandConnection> wayland;

    // The accessibility bus, reached once the first frame is on the screen; what its clients
    // ask waits here for the loop.
    std::unique_ptr<AtspiBridge> bridge;
    bool bridgeStarted = false;
    std::mutex postedMutex;
    std::deque<Event> posted;

    void wake() {
        SDL_Event event{};
        event.type = translator.wakeEventType();
        SDL_PushEvent(&event);
        // After the push, so a wait woken by the pipe finds the event.
        if (x11Wait) x11Wait->wake();
    }

    bool takePosted(Event& out) {
        std::lock_guard lock(postedMutex);
        if (posted.empty()) return false;
        out = std::move(posted.front());
        posted.pop_front();
        return true;
    }
};

void SdlHost::PrepareEnvironment(const std::string& applicationId) {
    // Once per process: the constructor asks again on the thread it runs on.
    static std::atomic<bool> prepared{false};
    if (!prepared.exchange(true)) avoidSessionBusAutolaunch();
    // SDL's Wayland driver names the windows' application by this variable (else by the
    // executable's name), and the compositor finds the desktop entry, and so the icon, by that.
    if (!applicationId.empty()) setenv("SDL_VIDEO_WAYLAND_WMCLASS", applicationId.c_str(), 0);
}

void SdlHost::ReleaseThreadData() { SDL_TLSCleanup(); }

namespace {
// Whether this process may run on one processor only (pinned, or a machine with one).
bool runsOnOneCore() {
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) == 1;
#else
    return false;
#endif
}
}  // namespace

std::function<std::unique_ptr<Host>()> SdlHost::Opener(const std::string& applicationId) {
    PrepareEnvironment(applicationId);
    // On one processor nothing would run beside the opening, and it would cost more: once
    // a process has a second thread, the C library locks a stream for every character
    // read, and the window system reads its half-megabyte compose table that way (about
    // 4 ms more). So there the display opens now, on this thread, before any other starts;
    // a failure is told where the application tells one of opening.
    if (runsOnOneCore()) {
        // Held for the application, which takes it once (a std::function is copied).
        auto opened = std::make_shared<std::unique_ptr<Host>>();
        std::exception_ptr failed;
        try {
            *opened = std::make_unique<SdlHost>(applicationId);
        } catch (...) {
            failed = std::current_exception();
        }
        return [opened, failed]() -> std::unique_ptr<Host> {
            if (failed) std::rethrow_exception(failed);
            return std::move(*opened);
        };
    }
    return [applicationId] {
        struct ThreadEnd {
            ~ThreadEnd() { ReleaseThreadData(); }
        } threadEnd;  // the opening thread ends once the host is open, or could not be
        return std::unique_ptr<Host>(std::make_unique<SdlHost>(applicationId));
    };
}

SdlHost::SdlHost(const std::string& applicationId) {
    if (hostAlive.exchange(true)) throw std::logic_error("only one SdlHost may exist at a time");
    try {
        setHints();
        PrepareEnvironment(applicationId);
        openVideo();
        XSetIOErrorHandler(displayConnectionLost);
        // A write to a display that has just gone must fail, so that Xlib hears of it and
        // ends the process saying why; by default the write's SIGPIPE ends it silently.
        std::signal(SIGPIPE, SIG_IGN);
        ignoreUnusedEvents();
        // SDL starts with text input on; the library turns it on where text is typed.
        SDL_StopTextInput();
        state_ = std::make_unique<State>();
        state_->readDisplayScale();
        if (Display* display = x11Connection(state_->anchor)) {
            state_->x11Wait = std::make_unique<X11EventWait>(display);
            state_->x11Focus = std::make_unique<X11DialogFocus>(display);
            // After SDL_Init: SDL puts a handler of its own in place there.
            previousErrorHandler = XSetErrorHandler(windowMayBeGone);
        } else if (isWayland()) {
            SDL_SysWMinfo info;
            SDL_VERSION(&info.version);
            if (!state_->anchor || !SDL_GetWindowWMInfo(state_->anchor, &info) || info.subsystem != SDL_SYSWM_WAYLAND)
                fail("cannot reach the Wayland connection");
            state_->wayland = std::make_unique<WaylandConnection>(info.info.wl.display);
        }
    } catch (...) {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
        hostAlive = false;
        throw;
    }
}

SdlHost::~SdlHost() {
    state_.reset();
    // Closing the connections reads the server's last answers, so the handler stays till then.
    SDL_Quit();
    if (previousErrorHandler) {
        // Handed back only if still ours: whoever set one since keeps theirs.
        const XErrorHandler current = XSetErrorHandler(previousErrorHandler);
        if (current != windowMayBeGone) XSetErrorHandler(current);
        previousErrorHandler = nullptr;
    }
    hostAlive = false;
}

WindowId SdlHost::createWindow(const WindowOptions& options) {
    SDL_Window* owner = nullptr;
    if (options.owner != kNoWindow) owner = state_->window(options.owner).handle();
    // Wayland scales surfaces by whole numbers; SDL 2 reports no finer scale there.
    const int bufferScale = std::max(1, static_cast<int>(std::lround(state_->displayScale)));
    auto window = std::make_unique<SdlWindow>(options, owner, state_->unitScale, state_->wayland.get(), bufferScale);
    const WindowId id = window->id();
    state_->windows.emplace(id, std::move(window));
    return id;
}

void SdlHost::showWindow(WindowId id) {
    SdlWindow& window = state_->window(id);
    const bool dialog = window.options().kind == WindowKind::Dialog && state_->x11Focus;
    if (dialog && !(SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_SHOWN))
        state_->x11Focus->prepareDialog(window.handle(), state_->ownerOf(window));
    window.show();
    if (dialog) state_->x11Focus->dialogShown(window.handle());
}

void SdlHost::destroyWindow(WindowId id) {
    const SdlWindow& window = state_->window(id);
    if (window.options().kind == WindowKind::Dialog && state_->x11Focus)
        state_->x11Focus->dialogClosing(window.handle(), state_->ownerOf(window));
    if (state_->wayland && !(SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_BORDERLESS)) {
        // SDL 2.26 lets go of a decorated (libdecor) window's frame on Wayland without ending
        // it: the compositor's next word to it (a configure as the focus moves) reaches SDL's
        // handler with the window's freed data, and the process crashes. A window only
        // hidden keeps that data alive, so it is kept hidden until the host ends; it is
        // unknown to the host from now on, so none of its events come through. Undecorated
        // windows (the dialogs) are ended instead (see endWaylandRole): weston hands the
        // keyboard on only when the focused window ends.
        auto found = state_->windows.find(id);
        found->second->retire();
        state_->retired.push_back(std::move(found->second));
        state_->windows.erase(found);
        return;
    }
    if (state_->wayland) endWaylandRole(window.handle());
    state_->windows.erase(id);
    if (state_->bridge) state_->bridge->windowGone(id);
}

void SdlHost::setTitle(WindowId window, const std::string& title) {
    state_->window(window).setTitle(title);
}

void SdlHost::clientSize(WindowId window, int& width, int& height) const {
    state_->window(window).clientSize(width, height);
}

void SdlHost::resizeWindow(WindowId window, int width, int height) {
    state_->window(window).resize(width, height);
}

void SdlHost::present(WindowId window, const PixelView& frame, std::span<const IntRect> dirty) {
    state_->window(window).present(frame, dirty);
    if (state_->bridgeStarted) return;
    // Off the way to the first frame: the bus is looked for once it is shown.
    state_->bridgeStarted = true;
    // The state, not the host: the bridge goes first when the state goes.
    state_->bridge = std::make_unique<AtspiBridge>([state = state_.get()](Event e) {
        {
            std::lock_guard lock(state->postedMutex);
            state->posted.push_back(std::move(e));
        }
        state->wake();
    });
}

bool SdlHost::accessibilityWanted() const { return state_->bridge && state_->bridge->wanted(); }

void SdlHost::updateAccessibility(WindowId window, const AccessUpdate& update) {
    if (!state_->bridge) return;
    SdlWindow& w = state_->window(window);
    int x = 0, y = 0;
    SDL_GetWindowPosition(w.handle(), &x, &y);
    const double unitsToScreen = state_->displayScale / state_->unitScale;
    state_->bridge->update(window, update, static_cast<int>(std::lround(x * unitsToScreen)),
                           static_cast<int>(std::lround(y * unitsToScreen)), state_->displayScale);
}

bool SdlHost::waitEvent(Event& out, std::optional<double> timeoutSeconds) {
    if (timeoutSeconds && std::isnan(*timeoutSeconds)) throw std::invalid_argument("waitEvent timeout is NaN");
    const bool limited = timeoutSeconds && std::isfinite(*timeoutSeconds);
    const double deadline = limited ? now() + *timeoutSeconds : 0;
    if (state_->takePosted(out)) return true;
    if (!state_->x11Wait) return state_->waitInSdl(out, limited, deadline);
    // On X11 SDL only ever looks for events here, and never sleeps itself (X11EventWait.h says why).
    X11EventWait& sleeper = *state_->x11Wait;
    const auto takeQueued = [&] {
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
            if (std::optional<Event> translated = state_->translator.translate(event)) {
                out = std::move(*translated);
                if (out.type == EventType::MouseDown || out.type == EventType::TouchDown) state_->pressedOn(out.window);
                return true;
            }
        }
        return false;
    };
    for (;;) {
        if (sleeper.takeQuitRequest()) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        // What SDL holds is older than what a pump would add.
        if (takeQueued() || state_->takePosted(out)) return true;
        SDL_PumpEvents();
        if (takeQueued()) return true;
        int timeoutMs = -1;
        bool lastLook = false;
        if (limited) {
            const double left = deadline - now();
            lastLook = left <= 0;
            if (lastLook && state_->watched.empty()) return false;
            // Past the deadline the watched descriptors still get their look, without waiting.
            timeoutMs = lastLook ? 0 : waitMilliseconds(left);
        }
        if (state_->takeReadyDescriptor(out, sleeper.sleep(timeoutMs, state_->watched))) {
            out.time = now();
            return true;
        }
        if (lastLook) return false;
    }
}

void SdlHost::watchDescriptor(int fd) { state_->watched.watch(fd); }

void SdlHost::unwatchDescriptor(int fd) { state_->watched.unwatch(fd); }

void SdlHost::wake() { state_->wake(); }

double SdlHost::now() const { return state_->now(); }

void SdlHost::startTextInput(WindowId window) {
    state_->window(window);
    SDL_StartTextInput();
}

void SdlHost::stopTextInput(WindowId window) {
    state_->window(window);
    SDL_StopTextInput();
}

std::string SdlHost::clipboardText() const {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void SdlHost::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) fail("cannot set the clipboard");
}

std::string SdlHost::primarySelectionText() const {
    char* text = SDL_GetPrimarySelectionText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

// A display system without a primary selection refuses it; nothing else is lost by that.
void SdlHost::setPrimarySelectionText(const std::string& text) { SDL_SetPrimarySelectionText(text.c_str()); }

std::string SdlHost::decimalSymbol() const { return localeDecimalSymbol(); }

double SdlHost::displayScale() const { return state_->displayScale; }

}  // namespace plat::host
