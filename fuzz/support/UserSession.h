#pragma once
// A fuzzed user at the real showcase window on the headless host: a byte stream is read
// as pointer presses, moves and releases (left and right), wheel turns, keys, typed text,
// touch and pen strokes, resizes and time steps, each applied to the window and followed
// by a check of what must hold whatever the user did.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "ByteStream.h"

namespace showcase::testing {
class ShowcaseDriver;
}

namespace fuzzing {

// Kinds of action a session can leave out, so a long session can hold the window at one
// size or keep its hands off the keyboard's text.
struct SessionActions {
    bool typing = true;    // typed text
    bool resizing = true;  // the window's size
};

class UserSession {
public:
    UserSession();
    explicit UserSession(SessionActions actions);
    ~UserSession();

    // Plays the whole stream. Returns the first broken rule, with the step that broke it,
    // or an empty string when every check held.
    std::string play(std::span<const std::uint8_t> bytes);

    // Plays one action read from `stream` and delivers it. Returns its name.
    std::string step(ByteStream& stream);
    // What is wrong with the window now; empty when nothing is.
    std::string check() const;

    showcase::testing::ShowcaseDriver& driver() const { return *driver_; }

private:
    void deliver();

    std::unique_ptr<showcase::testing::ShowcaseDriver> driver_;
    SessionActions actions_;
};

}  // namespace fuzzing
