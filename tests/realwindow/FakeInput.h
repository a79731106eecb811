#pragma once
// The user's own hand on an X server: pointer and keys through the XTest extension, so a
// program gets them exactly as from real devices. Each call waits until the server has it.

#include <string>

#include "xkit/XDisplay.h"

struct _XDisplay;

namespace xkit {

class FakeInput {
public:
    // Throws std::runtime_error when the display cannot be opened.
    explicit FakeInput(const std::string& display);
    ~FakeInput();
    FakeInput(const FakeInput&) = delete;
    FakeInput& operator=(const FakeInput&) = delete;

    // Screen coordinates.
    void moveTo(int x, int y);
    // 1 left, 2 middle, 3 right.
    void button(unsigned int button, bool down);
    void pressReturn();
    void focus(XWindowId window);

private:
    void sync();
    _XDisplay* display_ = nullptr;
};

}  // namespace xkit
