/*
 * Sends pointer, button, key and focus requests over its own X connection, each followed by
 * sync(), so that one has reached the server before the next is made.
 */
#include "FakeInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace xkit {

FakeInput::FakeInput(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    // A constructor that throws gets no destructor call, so XCloseDisplay does not see a null
    // display.
    if (!display_) throw std::runtime_error("cannot open X display " + display);
}

FakeInput::~FakeInput() { XCloseDisplay(display_); }

// The program reads its events in its own time; a short pause keeps them apart as a hand would.
void FakeInput::sync() {
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

void FakeInput::moveTo(int x, int y) {
    // Screen -1 means the screen the pointer is on now.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    sync();
}

void FakeInput::button(unsigned int b, bool down) {
    XTestFakeButtonEvent(display_, b, down ? True : False, CurrentTime);
    sync();
}

void FakeInput::pressReturn() {
    // Key codes depend on the server's keyboard mapping, so the code is looked up each time.
    const KeyCode code = XKeysymToKeycode(display_, XK_Return);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    sync();
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    sync();
}

void FakeInput::focus(XWindowId window) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    sync();
}

}  // namespace xkit
