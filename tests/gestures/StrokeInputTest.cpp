// Strokes as the hosts hand them over: the headless host's strokes point by point with their
// times, and SDL's fingers and mouse carrying the window system's timestamps.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "SdlEventTranslator.h"
#include "plat/host/HeadlessHost.h"

namespace {

using namespace plat::host;

// No time limit is passed, so this relies on the headless host answering false once its queue is
// empty; a wait that blocked would hang the test.
std::vector<Event> drain(HeadlessHost& host) {
    std::vector<Event> out;
    Event e;
    while (host.waitEvent(e, std::nullopt)) out.push_back(e);
    return out;
}

TEST(HeadlessStroke, EachToolGivesItsEventsPointByPointWithTheirTimes) {
    struct Case {
        StrokeTool tool;
        std::vector<EventType> types;
        std::size_t middle;  // the event of the middle point
    };
    // The mouse needs more events than the other tools: the pointer is first moved to the start
    // and then pressed, and moved to the end before it is released. That puts the middle point at
    // index 2 instead of 1.
    const std::vector<Case> cases = {
        {StrokeTool::Pen, {EventType::PenDown, EventType::PenMove, EventType::PenUp}, 1},
        {StrokeTool::Finger, {EventType::TouchDown, EventType::TouchMove, EventType::TouchUp}, 1},
        {StrokeTool::RightButton,
         {EventType::MouseMove, EventType::MouseDown, EventType::MouseMove, EventType::MouseMove, EventType::MouseUp},
         2},
    };
    const StrokePoint points[] = {{300, 100, 0}, {250, 102, 0.1}, {200, 104, 0.25}};
    for (const Case& c : cases) {
        HeadlessHost host;
        const WindowId w = host.createWindow({});
        // A clock that does not stand at 0 shows that point times are added to it: 2 + 0.1 gives
        // 2.1 for the middle point and 2 + 0.25 gives 2.25 for the last.
        host.advance(2);
        host.stroke(w, c.tool, points, 5);
        const std::vector<Event> events = drain(host);
        // Must stop the test on a mismatch, since the lines below index both lists.
        ASSERT_EQ(events.size(), c.types.size());
        for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].type, c.types[i]) << i;
        // First, middle and last point, at the clock's reading plus the point's time.
        EXPECT_EQ(events.front().x, 300);
        EXPECT_DOUBLE_EQ(events.front().time, 2.0);
        EXPECT_EQ(events.back().x, 200);
        EXPECT_EQ(events.back().y, 104);
        EXPECT_DOUBLE_EQ(events.back().time, 2.25);
        // Queuing the stroke also moves the host's clock on to the time of the last point.
        EXPECT_DOUBLE_EQ(host.now(), 2.25);
        const Event& middle = events[c.middle];
        EXPECT_EQ(middle.x, 250);
        EXPECT_DOUBLE_EQ(middle.time, 2.1);
        if (c.tool == StrokeTool::RightButton) {
            EXPECT_EQ(events[1].button, MouseButton::Right);
            EXPECT_TRUE(middle.modifiers & kRightButton) << "moves carry the held button";
            // The release itself no longer counts the button as held.
            EXPECT_FALSE(events.back().modifiers & kRightButton);
        } else {
            EXPECT_EQ(middle.pointerId, 5);
        }
    }
}

TEST(HeadlessStroke, RefusesWhatNoHandDraws) {
    HeadlessHost host;
    const WindowId w = host.createWindow({});
    const StrokePoint backwards[] = {{1, 1, 0.2}, {2, 2, 0.1}};
    const StrokePoint endless[] = {{1, 1, 0}, {2, 2, INFINITY}};
    EXPECT_THROW(host.stroke(w, StrokeTool::Pen, {}), std::invalid_argument);
    EXPECT_THROW(host.stroke(w, StrokeTool::Pen, backwards), std::invalid_argument);
    EXPECT_THROW(host.stroke(w, StrokeTool::Finger, endless), std::invalid_argument);
    // Just the first point of `endless` is passed, which is finite, so the unknown window is the
    // sole reason to refuse.
    EXPECT_THROW(host.stroke(w + 1, StrokeTool::Pen, std::span<const StrokePoint>(endless, 1)), std::invalid_argument);
    // The first points of the refused strokes were fine by themselves, so an empty queue and an
    // unmoved clock show that a stroke is checked whole before anything is queued.
    EXPECT_EQ(host.pendingEvents(), 0u);
    EXPECT_EQ(host.now(), 0);
}

class TwoWindows : public SdlWindowLookup {
public:
    // Knows window 3 alone, and leaves width and height untouched for any other id.
    bool clientSizeOf(WindowId window, int& width, int& height) const override {
        if (window != 3) return false;
        width = 640;
        height = 480;
        return true;
    }
};

TEST(SdlStroke, FingersAndTheMouseCarryTheWindowSystemsTime) {
    TwoWindows windows;
    SdlEventTranslator translator(windows, SDL_USEREVENT);
    SDL_Event finger{};
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.timestamp = 12345;
    finger.tfinger.windowID = 3;
    finger.tfinger.fingerId = 9;
    // SDL gives finger positions as fractions of the window, so the translator needs its size: 0.5
    // of 640 is 320 and 0.25 of 480 is 120.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    const auto touch = translator.translate(finger);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->type, EventType::TouchMove);
    EXPECT_EQ(touch->x, 320);
    EXPECT_EQ(touch->y, 120);
    EXPECT_EQ(touch->pointerId, 9);
    // SDL timestamps are in milliseconds and events carry seconds, so 12345 becomes 12.345.
    EXPECT_DOUBLE_EQ(touch->time, 12.345);

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.timestamp = 500;
    press.button.windowID = 3;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.clicks = 1;
    const auto right = translator.translate(press);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->button, MouseButton::Right);
    EXPECT_DOUBLE_EQ(right->time, 0.5);
}

}  // namespace
