#include "X11DialogFocus.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace plat::host {

namespace {

Window x11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return None;
    return info.info.x11.window;
}

Atom atom(Display* display, const char* name) { return XInternAtom(display, name, False); }

// The first value of a 32-bit property, if the window has it.
bool cardinal(Display* display, Window window, Atom property, Atom type, unsigned long& value) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool got = XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format, &count,
                                        &after, &data) == Success &&
                     data && actualType == type && format == 32 && count == 1;
    // Format-32 properties come back as longs, whatever the size of a long.
    if (got) value = static_cast<unsigned long>(*reinterpret_cast<const long*>(data));
    if (data) XFree(data);
    return got;
}

bool listsAtom(Display* display, Window window, Atom property, Atom wanted) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, property, 0, 64, False, XA_ATOM, &actualType, &format, &count, &after,
                           &data) == Success &&
        data && actualType == XA_ATOM && format == 32) {
        const long* atoms = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = static_cast<Atom>(atoms[i]) == wanted;
    }
    if (data) XFree(data);
    return found;
}

}  // namespace

X11DialogFocus::X11DialogFocus(Display* display) : display_(display) {}

void X11DialogFocus::prepareDialog(SDL_Window* dialog, SDL_Window* owner) {
    const Window window = x11Window(dialog);
    if (window == None) return;
    // Unmapped, the window's own properties are what the window manager reads when it maps it.
    const Atom type = atom(display_, "_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(display_, window, atom(display_, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    // Added to the states SDL set (skipping the task bar and the pager), once.
    const Atom state = atom(display_, "_NET_WM_STATE"), modal = atom(display_, "_NET_WM_STATE_MODAL");
    if (!listsAtom(display_, window, state, modal))
        XChangeProperty(display_, window, state, XA_ATOM, 32, PropModeAppend,
                        reinterpret_cast<const unsigned char*>(&modal), 1);
    // SDL places the dialog's client area centred on the owner's; a window manager would
    // otherwise put its frame there, and the client area a title bar lower.
    XSizeHints hints{};
    long supplied = 0;
    if (XGetWMNormalHints(display_, window, &hints, &supplied)) {
        hints.flags |= PWinGravity;
        hints.win_gravity = StaticGravity;
        XSetWMNormalHints(display_, window, &hints);
    }
    // SDL keeps the time of the user's last key or button press on the window it came to:
    // the action that made the dialog appear.
    const Atom userTime = atom(display_, "_NET_WM_USER_TIME");
    unsigned long time = 0;
    if (const Window ownerWindow = x11Window(owner);
        ownerWindow != None && cardinal(display_, ownerWindow, userTime, XA_CARDINAL, time)) {
        const long value = static_cast<long>(time);
        XChangeProperty(display_, window, userTime, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&value), 1);
    }
    XFlush(display_);
}

void X11DialogFocus::dialogShown(SDL_Window* dialog) {
    const Window window = x11Window(dialog);
    if (window != None && !windowManagerRuns()) giveFocus(window);
}

void X11DialogFocus::dialogClosing(SDL_Window* dialog, SDL_Window* owner) {
    const Window window = x11Window(dialog), ownerWindow = x11Window(owner);
    if (window == None || ownerWindow == None || windowManagerRuns() || !hasFocus(window)) return;
    giveFocus(ownerWindow);
}

void X11DialogFocus::pressed(SDL_Window* target) {
    const Window window = x11Window(target);
    if (window != None && !windowManagerRuns() && !hasFocus(window)) giveFocus(window);
}

bool X11DialogFocus::viewable(Window window) const {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

// A window manager is the one client that redirects the root window's map requests.
bool X11DialogFocus::windowManagerRuns() const {
    XWindowAttributes root{};
    return XGetWindowAttributes(display_, DefaultRootWindow(display_), &root) &&
           (root.all_event_masks & SubstructureRedirectMask);
}

bool X11DialogFocus::hasFocus(Window window) const {
    Window focused = None;
    int revert = 0;
    XGetInputFocus(display_, &focused, &revert);
    return focused == window;
}

// Should the window go before the focus does, the keyboard falls back to the root window,
// which hands it to whatever window is under the pointer, rather than to nothing. The server
// refuses the focus to a window that is not on the screen (hidden, or under a hidden one).
void X11DialogFocus::giveFocus(Window window) {
    if (!viewable(window)) return;
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XFlush(display_);
}

}  // namespace plat::host
