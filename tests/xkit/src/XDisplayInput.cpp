// The user's hand and the clipboard, as another program on the same server sees them.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "XRequests.h"
#include "xkit/XDisplay.h"

namespace xkit {

namespace {

// The extension's event and error numbers and its version are not needed, so one variable takes
// all four.
void requireXTest(Display* display) {
    int unused = 0;
    if (!XTestQueryExtension(display, &unused, &unused, &unused, &unused))
        throw std::runtime_error("the X server has no XTEST extension");
}

// Until the server has acted on it, then as long as a hand takes between two movements.
void settle(Display* display) {
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

}  // namespace

void XDisplay::movePointer(XWindowId window, int x, int y) {
    requireXTest(display_);
    // Asked anew on every call because the window may have moved. With its client area at (105,
    // 224), client pixel (10, 20) becomes (115, 244) on the screen. Throws when the window is
    // gone.
    const WindowGeometry g = geometry(window);
    XTestFakeMotionEvent(display_, -1, g.x + x, g.y + y, CurrentTime);
    settle(display_);
}

void XDisplay::pressButton(unsigned button) {
    requireXTest(display_);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    settle(display_);
}

void XDisplay::releaseButton(unsigned button) {
    requireXTest(display_);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    settle(display_);
}

// The press and the release go to whatever is under the pointer, so a window covering that spot
// gets the click instead.
void XDisplay::click(XWindowId window, int x, int y, unsigned button) {
    movePointer(window, x, y);
    pressButton(button);
    releaseButton(button);
}

void XDisplay::pressKey(const std::string& keyName) {
    requireXTest(display_);
    const KeySym symbol = XStringToKeysym(keyName.c_str());
    // Only this one key is pressed, with no modifier, so a symbol that sits on a shifted level
    // gives what the bare key gives. Code 0 means that no key carries the symbol.
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display_, symbol);
    if (code == 0) throw std::invalid_argument("no key named \"" + keyName + "\" on this server's keyboard");
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    settle(display_);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    settle(display_);
}

void XDisplay::addKey(const std::string& keyName) {
    KeySym symbol = XStringToKeysym(keyName.c_str());
    if (symbol == NoSymbol) throw std::invalid_argument("no key is named \"" + keyName + "\"");
    // Keeps a second call with the same name from using up another keycode.
    if (XKeysymToKeycode(display_, symbol) != 0) return;
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(display_, &first, &last);
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(first), last - first + 1, &perCode);
    if (!map) throw std::runtime_error("cannot read the keyboard's mapping");
    int unused = 0;
    // Searches from the top down. X keycodes start at 8, so 0 is free to mean that none was found.
    for (int code = last; code >= first && !unused; --code) {
        // The table holds perCode symbols for each keycode in turn: with first = 8 and perCode =
        // 7, code 10 starts at index 14. A keycode is unused only when all of its entries are
        // NoSymbol.
        const KeySym* syms = map + static_cast<std::ptrdiff_t>(code - first) * perCode;
        bool empty = true;
        for (int i = 0; i < perCode; ++i) empty = empty && syms[i] == NoSymbol;
        if (empty) unused = code;
    }
    XFree(map);
    if (!unused) throw std::runtime_error("the keyboard has no unused keycode for \"" + keyName + "\"");
    XChangeKeyboardMapping(display_, unused, 1, &symbol, 1);
    // Brings the server's notice into the queue as well, which matters because XCheckTypedEvent
    // does not wait for one.
    XSync(display_, False);
    // Xlib answers from its copy of the mapping until it reads the server's notice of the change.
    XEvent event;
    while (XCheckTypedEvent(display_, MappingNotify, &event)) XRefreshKeyboardMapping(&event.xmapping);
    // Proves that pressKey() will find the key, as it uses the same lookup.
    if (XKeysymToKeycode(display_, symbol) == 0)
        throw std::runtime_error("the keyboard did not take \"" + keyName + "\"");
}

void XDisplay::focus(XWindowId window) {
    // The server refuses the focus to a window that is not viewable, so this throws for an
    // unmapped window as well as for a destroyed one.
    if (failed(display_, [&] { XSetInputFocus(display_, window, RevertToParent, CurrentTime); }))
        throw std::runtime_error("cannot give the keyboard to window " + std::to_string(window));
    settle(display_);
}

void XDisplay::focusNothing() {
    XSetInputFocus(display_, None, RevertToNone, CurrentTime);
    settle(display_);
}

std::optional<XWindowId> XDisplay::focusedWindow() {
    Window focused = None;
    int revert = 0;
    XGetInputFocus(display_, &focused, &revert);
    // PointerRoot is a special value and not a window, so it must not be handed out as an id.
    if (focused == None || focused == PointerRoot) return std::nullopt;
    return focused;
}

// The press lands where the pointer already is, so the caller moves it there first. The button
// stays down until releaseButton() is called.
void XDisplay::focusWithPress(XWindowId window, unsigned button) {
    requireXTest(display_);
    // Takes the focus away from its holder first, so that the holder loses it even before the
    // window gets it.
    XSetInputFocus(display_, PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
    if (failed(display_, [&] { XSetInputFocus(display_, window, RevertToParent, CurrentTime); }))
        throw std::runtime_error("cannot give the keyboard to window " + std::to_string(window));
    // There is no settle() between the focus change and the press, so the program gets them close
    // together.
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    settle(display_);
}

bool XDisplay::clipboardHasOwner() {
    return XGetSelectionOwner(display_, XInternAtom(display_, "CLIPBOARD", False)) != None;
}

void XDisplay::requestClipboardIntoAWindowThatCloses() {
    const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom into = XInternAtom(display_, "XKIT_PASTE", False);
    // While the server is grabbed it serves only this connection: the holder hears of the
    // request at once, but whatever it answers is carried out after the window is gone.
    XGrabServer(display_);
    const Window requestor = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    // The window has to exist when the request is made, as the answer is addressed to it;
    // destroying it next leaves the holder with the id of a window that is gone.
    XConvertSelection(display_, clipboard, utf8, into, requestor, CurrentTime);
    XDestroyWindow(display_, requestor);
    // Must follow the destruction: once the grab ends, the server carries out what the holder has
    // sent meanwhile.
    XUngrabServer(display_);
    // Sends whatever still sits in Xlib's buffer and waits for the server, so the grab is over
    // when the method returns.
    XSync(display_, False);
}

}  // namespace xkit
