// Selections as another program on the same server asks for them.
#include <X11/Xlib.h>

#include <chrono>
#include <thread>

#include "xkit/XDisplay.h"

namespace xkit {

// Asks the X server whether a selection has an owner, and fetches a selection's text the way
// another client would: the owner is asked to convert it into a property on a throwaway window,
// and its SelectionNotify tells when to read that property.
bool XDisplay::selectionHasOwner(const std::string& selection) {
    return XGetSelectionOwner(display_, XInternAtom(display_, selection.c_str(), False)) != None;
}

std::optional<std::string> XDisplay::selectionText(const std::string& selection, double timeoutSeconds) {
    const Atom name = XInternAtom(display_, selection.c_str(), False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom into = XInternAtom(display_, "XKIT_SELECTION", False);
    const Window requestor = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(display_, name, utf8, into, requestor, CurrentTime);
    XFlush(display_);
    std::optional<std::string> text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // Polls, because a blocking wait would never end if the owner stays silent; a timeout of zero
    // gives up without looking once.
    for (bool answered = false; !answered && std::chrono::steady_clock::now() < deadline;) {
        XEvent event;
        if (!XCheckTypedWindowEvent(display_, requestor, SelectionNotify, &event)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        answered = true;
        if (event.xselection.property == None) break;  // refused
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // The length counts 32-bit units, so at most 4 MiB is read. Empty text still yields an
        // empty string, since Xlib allocates data for a zero-length property too.
        if (XGetWindowProperty(display_, requestor, into, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count,
                               &after, &data) == Success &&
            data && format == 8)
            text = std::string(reinterpret_cast<char*>(data), count);
        if (data) XFree(data);
    }
    XDestroyWindow(display_, requestor);
    XSync(display_, False);
    return text;
}

}  // namespace xkit
