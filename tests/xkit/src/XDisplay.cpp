/*
 * Looks at other programs' windows through Xlib and turns what it finds into plain C++ values.
 * Requests on a window that may vanish run inside failed(), which tells whether they met an X
 * error; the methods then throw or give an empty result. Output variables start out empty or null,
 * so a request that failed leaves something the checks after it can recognise. Memory that Xlib
 * hands out is copied and freed before a method returns.
 */
#include "xkit/XDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

#include "XRequests.h"
#include "xkit/Wait.h"

namespace xkit {

namespace {

// The length 4096 counts 32-bit units, so up to 16384 bytes of the text are read. A property that
// is missing or has another type gives an empty string, the same as an empty title.
std::string utf8Property(Display* display, Window window, const char* name) {
    const Atom property = XInternAtom(display, name, False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data && type == utf8 && format == 8)
        text.assign(reinterpret_cast<char*>(data), count);
    // Xlib can return a buffer even when the type did not match or there are no items, so this
    // does not depend on the check above.
    if (data) XFree(data);
    return text;
}

// Has to run inside failed(), as its callers do it, since the window may be gone by now. The older
// WM_NAME is asked only when the UTF-8 name is missing or empty.
std::string windowTitle(Display* display, Window window) {
    std::string title = utf8Property(display, window, "_NET_WM_NAME");
    if (!title.empty()) return title;
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

bool viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    // IsViewable asks more than being mapped: every ancestor must be mapped as well, so a window
    // in a hidden frame does not count. The attributes are read only when the call succeeded, as
    // they are not filled in otherwise.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Without a window manager top-level windows are children of the root; with one they sit
// a level or two deeper, inside its frames.
std::optional<Window> search(Display* display, Window parent, const std::string& title, int depth) {
    Window root = 0, parentOut = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return std::nullopt;
    std::optional<Window> found;
    // All the children of one parent are compared before any of them is entered, so an outer
    // window wins over one nested in it with the same title.
    for (unsigned int i = 0; i < count && !found; ++i)
        if (windowTitle(display, children[i]) == title && viewable(display, children[i])) found = children[i];
    // Starting at the root with depth 2, this looks at the root's children, their children and one
    // level below those, then stops.
    for (unsigned int i = 0; i < count && !found && depth > 0; ++i)
        found = search(display, children[i], title, depth - 1);
    if (children) XFree(children);
    return found;
}

// Scales a channel picked out by `mask` to 8 bits.
std::uint32_t channel(unsigned long pixel, unsigned long mask) {
    // Without this the loop below would look for a set bit that is not there and not end.
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    // The largest value the channel can hold, given that the bits of the mask are adjacent.
    const unsigned long max = mask >> shift;
    // With the 5-bit mask 0xF800 the shift is 11 and max is 31, so a raw 31 becomes 255 and a raw
    // 16 becomes 4080 / 31 = 131. An 8-bit channel has max 255 and comes out unchanged.
    return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

XDisplay::XDisplay(const std::string& name) {
    display_ = XOpenDisplay(name.c_str());
    if (!display_) throw std::runtime_error("cannot open X display " + name);
}

XDisplay::~XDisplay() { XCloseDisplay(display_); }

XWindowId XDisplay::rootWindow() { return DefaultRootWindow(display_); }

std::optional<XWindowId> XDisplay::findWindow(const std::string& title) {
    std::optional<XWindowId> found;
    // A window that goes away during the search is simply not found.
    failed(display_, [&] { found = search(display_, DefaultRootWindow(display_), title, 2); });
    return found;
}

std::optional<XWindowId> XDisplay::waitForWindow(const std::string& title, double timeoutSeconds) {
    std::optional<XWindowId> found;
    // Each try overwrites `found`, so after a timeout it is empty and the result of waitUntil is
    // not needed.
    waitUntil([&] { return (found = findWindow(title)).has_value(); }, timeoutSeconds);
    return found;
}

std::optional<XWindowId> XDisplay::findTransientOf(XWindowId owner) {
    std::optional<XWindowId> found;
    // A lambda cannot name itself, so it is passed to itself as `self` to recurse. It walks the
    // same three levels as search().
    const auto look = [&](auto&& self, Window parent, int depth) -> void {
        Window root = 0, parentOut = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, parent, &root, &parentOut, &children, &count)) return;
        for (unsigned int i = 0; i < count && !found; ++i) {
            Window transient = 0;
            if (XGetTransientForHint(display_, children[i], &transient) && transient == owner &&
                viewable(display_, children[i]))
                found = children[i];
        }
        for (unsigned int i = 0; i < count && !found && depth > 0; ++i) self(self, children[i], depth - 1);
        if (children) XFree(children);
    };
    failed(display_, [&] { look(look, DefaultRootWindow(display_), 2); });
    return found;
}

std::optional<XWindowId> XDisplay::waitForTransientOf(XWindowId owner, double timeoutSeconds) {
    std::optional<XWindowId> found;
    waitUntil([&] { return (found = findTransientOf(owner)).has_value(); }, timeoutSeconds);
    return found;
}

bool XDisplay::isMapped(XWindowId window) {
    bool mapped = false;
    // A destroyed window causes an X error, which counts as not mapped rather than as a failure.
    if (failed(display_, [&] { mapped = viewable(display_, window); })) return false;
    return mapped;
}

std::string XDisplay::title(XWindowId window) {
    std::string result;
    if (failed(display_, [&] { result = windowTitle(display_, window); }))
        throw std::runtime_error("cannot read the title of window " + std::to_string(window));
    return result;
}

WindowGeometry XDisplay::geometry(XWindowId window) {
    XWindowAttributes attributes{};
    Window child = 0;
    WindowGeometry g;
    const bool bad = failed(display_, [&] {
        XGetWindowAttributes(display_, window, &attributes);
        // The window's own x and y are relative to its parent, which is a frame under a window
        // manager. Translating its corner (0, 0) to the root gives the place on the screen: a
        // client at (5, 24) in a frame whose inside starts at (100, 200) yields (105, 224).
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &g.x, &g.y, &child);
    });
    if (bad) throw std::runtime_error("cannot read the geometry of window " + std::to_string(window));
    g.width = attributes.width;
    g.height = attributes.height;
    return g;
}

std::optional<XWindowId> XDisplay::transientFor(XWindowId window) {
    Window owner = 0;
    Status got = 0;
    // A window that is gone, one without the hint and one whose hint names window 0 all give
    // nullopt.
    if (failed(display_, [&] { got = XGetTransientForHint(display_, window, &owner); }) || !got || owner == 0)
        return std::nullopt;
    return owner;
}

std::pair<std::string, std::string> XDisplay::windowClass(XWindowId window) {
    XClassHint hint{};
    Status got = 0;
    if (failed(display_, [&] { got = XGetClassHint(display_, window, &hint); }) || !got) return {};
    // Either pointer may be null, and a std::string must not be built from a null pointer.
    std::pair<std::string, std::string> names{hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : ""};
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return names;
}

// Reads at most 64 atoms. An X error leaves `data` null, so a window that is gone gives an empty
// list just as one without the property does.
std::vector<std::string> XDisplay::atomNames(XWindowId window, const std::string& property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<std::string> names;
    failed(display_, [&] {
        XGetWindowProperty(display_, window, XInternAtom(display_, property.c_str(), False), 0, 64, False, XA_ATOM,
                           &type, &format, &count, &after, &data);
    });
    if (data && type == XA_ATOM && format == 32) {
        // The items are longs in memory, 8 bytes each on 64-bit Linux, so stepping through them as
        // 32-bit values would go wrong.
        const long* atoms = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            char* name = XGetAtomName(display_, static_cast<Atom>(atoms[i]));
            names.push_back(name ? name : "");
            if (name) XFree(name);
        }
    }
    if (data) XFree(data);
    return names;
}

// Takes a property of any type as long as its format is 32. That is why it also serves for
// properties that hold a window, such as _NET_ACTIVE_WINDOW and _NET_SUPPORTING_WM_CHECK.
std::optional<unsigned long> XDisplay::cardinal(XWindowId window, const std::string& property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> value;
    failed(display_, [&] {
        XGetWindowProperty(display_, window, XInternAtom(display_, property.c_str(), False), 0, 1, False,
                           AnyPropertyType, &type, &format, &count, &after, &data);
    });
    if (data && format == 32 && count == 1) value = static_cast<unsigned long>(*reinterpret_cast<const long*>(data));
    if (data) XFree(data);
    return value;
}

std::optional<XWindowId> XDisplay::activeWindow() {
    const std::optional<unsigned long> active = cardinal(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW");
    // A window manager may keep the property and write None into it when no window is active; that
    // counts as no window too.
    if (!active || *active == None) return std::nullopt;
    return *active;
}

bool XDisplay::windowManagerRuns() {
    XWindowAttributes root{};
    // all_event_masks joins what every client has selected on the root, so the redirect of another
    // program shows up here.
    return XGetWindowAttributes(display_, DefaultRootWindow(display_), &root) &&
           (root.all_event_masks & SubstructureRedirectMask);
}

bool XDisplay::hasFixedSize(XWindowId window) {
    XSizeHints hints{};
    long supplied = 0;
    Status got = 0;
    if (failed(display_, [&] { got = XGetWMNormalHints(display_, window, &hints, &supplied); }) || !got) return false;
    // The flags must be checked first: sizes that were not supplied may both be 0 and would
    // compare as equal. A minimum and maximum of 400x300 is fixed; a maximum of 400x600 with that
    // minimum is not.
    return (hints.flags & PMinSize) && (hints.flags & PMaxSize) && hints.min_width == hints.max_width &&
           hints.min_height == hints.max_height;
}

std::optional<std::pair<int, int>> XDisplay::iconSize(XWindowId window) {
    const Atom property = XInternAtom(display_, "_NET_WM_ICON", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<std::pair<int, int>> size;
    // An icon starts with its width and height, followed by the pixels. Asking for two items
    // leaves the pixels on the server.
    failed(display_, [&] {
        XGetWindowProperty(display_, window, property, 0, 2, False, XA_CARDINAL, &type, &format, &count, &after, &data);
    });
    // Format-32 properties come back as longs, whatever the size of a long.
    if (data && type == XA_CARDINAL && format == 32 && count == 2) {
        const long* values = reinterpret_cast<const long*>(data);
        size = std::pair{static_cast<int>(values[0]), static_cast<int>(values[1])};
    }
    if (data) XFree(data);
    return size;
}

XImagePixels XDisplay::clientPixels(XWindowId window) {
    const WindowGeometry g = geometry(window);
    return clientPixels(window, 0, 0, g.width, g.height);
}

XImagePixels XDisplay::clientPixels(XWindowId window, int x, int y, int width, int height) {
    XImage* image = nullptr;
    failed(display_, [&] {
        image = XGetImage(display_, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                          AllPlanes, ZPixmap);
    });
    // XGetImage fails when the window is gone or not viewable, or when the rectangle reaches
    // outside it, and the pointer then stays null.
    if (!image) throw std::runtime_error("cannot read the pixels of window " + std::to_string(window));
    XImagePixels pixels;
    pixels.width = image->width;
    pixels.height = image->height;
    pixels.argb.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            // XGetPixel deals with the image's row padding, depth and byte order, so the copy can
            // be packed without gaps.
            const unsigned long p = XGetPixel(image, x, y);
            pixels.argb[static_cast<std::size_t>(y) * pixels.width + x] =
                0xFF000000u | channel(p, image->red_mask) << 16 | channel(p, image->green_mask) << 8 |
                channel(p, image->blue_mask);
        }
    // Frees the pixel data along with the structure, so it has to come after the copying.
    XDestroyImage(image);
    return pixels;
}

void XDisplay::sendDeleteWindow(XWindowId window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window, whatever events that client selected.
    if (failed(display_, [&] { XSendEvent(display_, window, False, NoEventMask, &event); }))
        throw std::runtime_error("cannot send WM_DELETE_WINDOW to window " + std::to_string(window));
}

void XDisplay::resize(XWindowId window, int width, int height) {
    // Under a window manager the request goes to it instead, and it may choose another size.
    // Returning without an exception therefore does not prove that the window has the new one.
    if (failed(display_, [&] { XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height)); }))
        throw std::runtime_error("cannot resize window " + std::to_string(window));
}

void XDisplay::publishResources(const std::string& resources) {
    // Replaces the whole property, so resources published earlier are gone unless they are part of
    // the new text.
    XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
    // Once this returns the server has the value, so a program started next finds it when it
    // connects.
    XSync(display_, False);
}

}  // namespace xkit
