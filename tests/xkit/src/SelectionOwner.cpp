/*
 * Takes a selection over a connection of its own and answers paste requests for it from a
 * background thread. The constructor finishes its Xlib calls before it starts the thread, and the
 * destructor joins the thread before it touches the connection again, so the two sides do not use
 * it at the same time. The text is set before the thread starts and stays unchanged, which leaves
 * the stop flag and the counter as the state that must be atomic.
 */
#include "xkit/SelectionOwner.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <stdexcept>

namespace xkit {

SelectionOwner::SelectionOwner(const std::string& display, const std::string& selection, std::string text)
    : text_(std::move(text)) {
    display_ = XOpenDisplay(display.c_str());
    if (!display_) throw std::runtime_error("cannot open display " + display);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    selection_ = XInternAtom(display_, selection.c_str(), False);
    XSetSelectionOwner(display_, selection_, window_, CurrentTime);
    XSync(display_, False);
    // XSetSelectionOwner gives no result, so reading the owner back is what shows whether it
    // worked. The destructor does not run when a constructor throws, hence the close here.
    if (XGetSelectionOwner(display_, selection_) != window_) {
        XCloseDisplay(display_);
        throw std::runtime_error("cannot take the selection " + selection);
    }
    thread_ = std::thread([this] { serve(); });
}

SelectionOwner::~SelectionOwner() {
    // The loop notices the flag on its next turn, about 2 ms later when it is idle.
    stop_ = true;
    thread_.join();
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

// Answers requests for the text as UTF-8 (or plain string) and for the targets it offers;
// refuses any other.
void SelectionOwner::serve() {
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom targets = XInternAtom(display_, "TARGETS", False);
    while (!stop_) {
        // XNextEvent would block on an empty queue and the loop would not see stop_, so it polls.
        if (!XPending(display_)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != SelectionRequest) continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = request.display;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        // By X convention a requestor that names no property gets the answer under the target's
        // name.
        reply.property = request.property != None ? request.property : request.target;
        if (request.target == utf8 || request.target == XA_STRING) {
            XChangeProperty(display_, request.requestor, reply.property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text_.data()), static_cast<int>(text_.size()));
            ++answered_;
        } else if (request.target == targets) {
            const Atom offered[] = {targets, utf8, XA_STRING};
            XChangeProperty(display_, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 3);
        } else {
            reply.property = None;
        }
        // Goes out after the property is written, because it tells the requestor to read it. A
        // refusal is sent too, with property None, so that the requestor need not wait in vain.
        XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
        XFlush(display_);
    }
}

}  // namespace xkit
