/*
 * Drives a HeadlessHost with made-up input, frames and clock steps, and checks the events, pixels
 * and errors that come back. The fixture gives each test a new host, so queue, clock and windows
 * start fresh. Input calls put events on the host's queue, and waitEvent takes them off one by
 * one, directly or through drain. The timeout given to waitEvent moves the host's own clock, so
 * the expected times are exact. Frames go in through present, and frame, lastDirtyRects and
 * presentCount show what arrived.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

#include "plat/host/HeadlessHost.h"

using namespace plat::host;

namespace {

class HeadlessHostTest : public ::testing::Test {
protected:
    // Creates the window without showing it. Showing would queue an Exposed event and upset the
    // tests that count events exactly.
    WindowId mainWindow(int width = 64, int height = 48) {
        WindowOptions options;
        options.title = "main";
        options.clientWidth = width;
        options.clientHeight = height;
        return host.createWindow(options);
    }

    // Empties the queue with a zero timeout, so the clock stays where it is. Don't use it while a
    // watched descriptor has unread data or an idle hook keeps queueing events: waitEvent would go
    // on returning true and the loop would not end.
    std::vector<Event> drain() {
        std::vector<Event> events;
        Event event;
        while (host.waitEvent(event, 0.0)) events.push_back(event);
        return events;
    }

    HeadlessHost host;
};

// A frame filled with one colour, rows padded so that the stride differs from the width.
struct SolidFrame {
    // A width of 40 gives rows of 43 pixels. The cast comes before the multiplication, so the size
    // is worked out in size_t and not in int.
    SolidFrame(int w, int h, std::uint32_t colour) : width(w), height(h), stridePixels(w + 3) {
        pixels.assign(static_cast<std::size_t>(stridePixels) * h, colour);
        // Marks the padding with a colour of its own. A copy that took the width for the stride
        // would read index 40 as the start of row 1 and hit this marker; the real row starts at
        // index 43.
        for (int y = 0; y < h; ++y)
            for (int x = w; x < stridePixels; ++x) pixels[static_cast<std::size_t>(y) * stridePixels + x] = 0xDEADBEEF;
    }
    // The stride is passed in bytes, four to a pixel. The view borrows the pixels, so the frame
    // has to outlive it.
    PixelView view() const { return {pixels.data(), width, height, stridePixels * 4}; }
    int width, height, stridePixels;
    std::vector<std::uint32_t> pixels;
};

// The five calls make seven events, because a click is a move, a press and a release at the same
// point.
TEST_F(HeadlessHostTest, EventsComeOutInTheOrderTheyWentIn) {
    const WindowId w = mainWindow();
    host.click(w, 10, 20);
    host.keyDown(w, Key::A, kControl);
    host.typeText(w, "\xC3\xA4");
    host.wheel(w, 5, 6, -120);
    host.requestClose(w);

    const std::vector<Event> events = drain();
    // Stops the test on a wrong count, since the checks below index into the vector.
    ASSERT_EQ(events.size(), 7u);
    const EventType expected[] = {EventType::MouseMove, EventType::MouseDown,  EventType::MouseUp,
                                  EventType::KeyDown,   EventType::TextInput,  EventType::MouseWheel,
                                  EventType::CloseRequested};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i]) << "event " << i;
        EXPECT_EQ(events[i].window, w) << "event " << i;
    }
    EXPECT_EQ(events[1].x, 10.f);
    EXPECT_EQ(events[1].y, 20.f);
    EXPECT_EQ(events[1].button, MouseButton::Left);
    EXPECT_EQ(events[1].clicks, 1);
    EXPECT_EQ(events[3].key, Key::A);
    EXPECT_EQ(events[3].modifiers, kControl);
    EXPECT_EQ(events[4].text, "\xC3\xA4");
    EXPECT_EQ(events[5].wheelDelta, -120);
    EXPECT_EQ(host.pendingEvents(), 0u);
}

// The host remembers held buttons between calls: the moves pass none, yet report them. A press
// already includes its own button and a release no longer does, so releasing left while right is
// down reports right alone. Shift belongs only to the call that passed it.
TEST_F(HeadlessHostTest, PointerEventsCarryTheButtonsHeld) {
    const WindowId w = mainWindow();
    host.mouseDown(w, 1, 1, MouseButton::Left, kShift);
    host.mouseMove(w, 2, 2);
    host.mouseDown(w, 2, 2, MouseButton::Right);
    host.mouseUp(w, 3, 3, MouseButton::Left);
    host.mouseUp(w, 3, 3, MouseButton::Right);
    host.mouseMove(w, 4, 4);

    const std::vector<Event> events = drain();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].modifiers, kShift | kLeftButton);
    EXPECT_EQ(events[1].modifiers, kLeftButton);
    EXPECT_EQ(events[2].modifiers, kLeftButton | kRightButton);
    EXPECT_EQ(events[3].modifiers, kRightButton);
    EXPECT_EQ(events[4].modifiers, 0);
    EXPECT_EQ(events[5].modifiers, 0);
}

// The caller's pointer ids come back unchanged, and kTouch or kPen in the modifiers tells the
// source. A touch queues just its own event, with no move before it.
TEST_F(HeadlessHostTest, TouchAndPenEventsNameTheirPointer) {
    const WindowId w = mainWindow();
    host.touchDown(w, 7, 1, 2);
    host.penMove(w, 3, 4, 5);
    const std::vector<Event> events = drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, EventType::TouchDown);
    EXPECT_EQ(events[0].pointerId, 7);
    EXPECT_EQ(events[0].modifiers, kTouch);
    EXPECT_EQ(events[1].type, EventType::PenMove);
    EXPECT_EQ(events[1].pointerId, 3);
    EXPECT_EQ(events[1].modifiers, kPen);
    EXPECT_EQ(events[1].x, 4.f);
}

TEST_F(HeadlessHostTest, IdleHookRunsOnlyWhenTheQueueIsEmptyAndMayFeedIt) {
    const WindowId w = mainWindow();
    int calls = 0;
    // The first call queues Escape and returns true, so the wait that called it can deliver that
    // key. The second returns false, which ends the wait.
    host.setIdleHook([&] {
        ++calls;
        if (calls == 1) {
            host.keyDown(w, Key::Escape);
            return true;
        }
        return false;
    });
    host.keyDown(w, Key::Enter);

    Event event;
    ASSERT_TRUE(host.waitEvent(event, std::nullopt));
    EXPECT_EQ(event.key, Key::Enter);
    EXPECT_EQ(calls, 0);

    ASSERT_TRUE(host.waitEvent(event, std::nullopt));
    EXPECT_EQ(event.key, Key::Escape);
    EXPECT_EQ(calls, 1);

    // With no timeout, an empty queue and a hook that has nothing to offer, the wait returns false
    // instead of blocking.
    EXPECT_FALSE(host.waitEvent(event, std::nullopt));
    EXPECT_EQ(calls, 2);
}

// The hook is asked once per wait. Asking again for as long as it returns true would loop for ever
// here.
TEST_F(HeadlessHostTest, IdleHookThatClaimsWorkButQueuesNothingDoesNotHang) {
    int calls = 0;
    host.setIdleHook([&] {
        ++calls;
        return true;
    });
    Event event;
    EXPECT_FALSE(host.waitEvent(event, std::nullopt));
    EXPECT_EQ(calls, 1);
}

TEST_F(HeadlessHostTest, WaitingOnAnEmptyQueueMovesTheClockByTheTimeout) {
    const WindowId w = mainWindow();
    Event event;
    EXPECT_EQ(host.now(), 0.0);

    EXPECT_FALSE(host.waitEvent(event, 0.25));
    EXPECT_DOUBLE_EQ(host.now(), 0.25);

    // No timeout and an infinite one both return false and leave the clock alone, as there is no
    // finite amount to add.
    EXPECT_FALSE(host.waitEvent(event, std::nullopt));
    EXPECT_FALSE(host.waitEvent(event, std::numeric_limits<double>::infinity()));
    EXPECT_DOUBLE_EQ(host.now(), 0.25);

    // An event that is already there arrives before any time passes.
    host.keyDown(w, Key::Tab);
    EXPECT_TRUE(host.waitEvent(event, 10.0));
    EXPECT_DOUBLE_EQ(host.now(), 0.25);

    // So does one the idle hook supplies.
    host.setIdleHook([&] {
        // The hook is asked before the timeout is spent, so the ten seconds are not added.
        host.keyDown(w, Key::Tab);
        return true;
    });
    EXPECT_TRUE(host.waitEvent(event, 10.0));
    EXPECT_DOUBLE_EQ(host.now(), 0.25);

    host.advance(1.5);
    EXPECT_DOUBLE_EQ(host.now(), 1.75);
}

// NaN compares false with everything, so a plain check for negative values would let it through
// and spoil every later time. Infinity is refused by advance but accepted as a timeout by
// waitEvent.
TEST_F(HeadlessHostTest, ClockRejectsStepsThatWouldBreakIt) {
    Event event;
    EXPECT_THROW(host.advance(-0.001), std::invalid_argument);
    EXPECT_THROW(host.advance(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(host.advance(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(host.waitEvent(event, std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    // A deadline already past is simply due: no wait, no step back.
    EXPECT_FALSE(host.waitEvent(event, -1.0));
    EXPECT_EQ(host.now(), 0.0);
}

// A watched descriptor with something to read is reported when the queue is empty, as often
// as it stays unread; a closed one that was left watched is dropped, not reported for ever.
TEST_F(HeadlessHostTest, AWatchedDescriptorIsReportedWhileItHasSomethingToRead) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    host.watchDescriptor(ends[0]);
    Event event;
    EXPECT_FALSE(host.waitEvent(event, 0.0));
    ASSERT_EQ(write(ends[1], "x", 1), 1);
    // Queued after the byte was written, yet delivered first: descriptors are looked at only once
    // the queue is empty.
    host.wake();
    ASSERT_TRUE(host.waitEvent(event, 0.0));
    EXPECT_EQ(event.type, EventType::Wake) << "the queue first";
    // Nothing reads the byte between the rounds, so the same descriptor is reported twice.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(host.waitEvent(event, 0.0));
        EXPECT_EQ(event.type, EventType::DescriptorReady);
        EXPECT_EQ(event.descriptor, ends[0]);
    }
    char byte = 0;
    ASSERT_EQ(read(ends[0], &byte, 1), 1);
    EXPECT_FALSE(host.waitEvent(event, 0.0));
    // Closed while still watched, on purpose: the next wait has to come back empty-handed.
    close(ends[0]);
    EXPECT_FALSE(host.waitEvent(event, 0.0));
    close(ends[1]);
    EXPECT_THROW(host.watchDescriptor(-1), std::invalid_argument);
}

TEST_F(HeadlessHostTest, WakeFromAnotherThreadQueuesAWakeEvent) {
    // The join makes sure the event is queued before the wait. Without it the wait could find an
    // empty queue and return false at once.
    std::thread([&] { host.wake(); }).join();
    Event event;
    ASSERT_TRUE(host.waitEvent(event, std::nullopt));
    EXPECT_EQ(event.type, EventType::Wake);
    EXPECT_EQ(event.window, kNoWindow);
}

TEST_F(HeadlessHostTest, FrameKeepsWhatEarlierPresentsShowedOutsideTheDirtyRects) {
    const WindowId w = mainWindow(40, 30);
    const SolidFrame red(40, 30, 0xFFFF0000);
    const SolidFrame blue(40, 30, 0xFF0000FF);

    // An empty dirty list means the whole frame.
    host.present(w, red.view(), {});
    const IntRect patch{10, 5, 8, 4};
    host.present(w, blue.view(), std::span(&patch, 1));

    const HeadlessFrame& shown = host.frame(w);
    ASSERT_EQ(shown.width, 40);
    ASSERT_EQ(shown.height, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // The right and bottom edges are exclusive: 10 + 8 gives columns 10 to 17, and 5 + 4
            // gives rows 5 to 8. Only these 32 pixels may turn blue, though the blue frame covers
            // the whole window.
            const bool inPatch = x >= 10 && x < 18 && y >= 5 && y < 9;
            ASSERT_EQ(shown.pixel(x, y), inPatch ? 0xFF0000FFu : 0xFFFF0000u) << "at " << x << ", " << y;
        }
    EXPECT_EQ(host.presentCount(w), 2u);
    ASSERT_EQ(host.lastDirtyRects(w).size(), 1u);
    EXPECT_EQ(host.lastDirtyRects(w)[0], patch);
}

// Each rectangle is cut to the area that window and frame share. At the corner, 20 x 20 from (30,
// 25) in a 40 x 30 window leaves 10 x 5. In the huge case, x + width does not fit in an int, so
// the edge can't be found by plain int addition.
TEST_F(HeadlessHostTest, DirtyRectsAreClippedToWhatTheScreenCanShow) {
    struct Case {
        const char* name;
        std::vector<IntRect> dirty;
        int frameWidth, frameHeight;
        std::vector<IntRect> copied;
    };
    const Case cases[] = {
        {"none given: all of it", {}, 40, 30, {{0, 0, 40, 30}}},
        {"hanging over the corner", {{30, 25, 20, 20}}, 40, 30, {{30, 25, 10, 5}}},
        {"left of and above the window", {{-5, -5, 10, 10}}, 40, 30, {{0, 0, 5, 5}}},
        {"empty and outside ones dropped", {{3, 3, 0, 9}, {50, 0, 4, 4}, {1, 1, 2, 2}}, 40, 30, {{1, 1, 2, 2}}},
        {"frame smaller than the window", {}, 20, 10, {{0, 0, 20, 10}}},
        {"frame larger than the window", {{0, 0, 100, 100}}, 60, 50, {{0, 0, 40, 30}}},
        {"huge rectangle does not overflow", {{1, 1, 2147483647, 2147483647}}, 40, 30, {{1, 1, 39, 29}}},
    };
    for (const Case& c : cases) {
        // A new host for each case, so no green is left over from the case before.
        HeadlessHost fresh;
        WindowOptions options;
        options.clientWidth = 40;
        options.clientHeight = 30;
        const WindowId w = fresh.createWindow(options);
        const SolidFrame green(c.frameWidth, c.frameHeight, 0xFF00FF00);
        fresh.present(w, green.view(), c.dirty);
        EXPECT_EQ(fresh.lastDirtyRects(w), c.copied) << c.name;
        // Counts the pixels that really changed, since the recorded rectangles alone don't prove a
        // copy. Summing the areas works only while the expected rectangles of a case don't
        // overlap.
        int greenPixels = 0;
        for (std::uint32_t p : fresh.frame(w).pixels) greenPixels += p == 0xFF00FF00 ? 1 : 0;
        int expectedPixels = 0;
        for (const IntRect& r : c.copied) expectedPixels += r.width * r.height;
        EXPECT_EQ(greenPixels, expectedPixels) << c.name;
    }
}

TEST_F(HeadlessHostTest, PresentRejectsFramesItCannotRead) {
    const WindowId w = mainWindow(4, 4);
    std::vector<std::uint32_t> pixels(16, 0);
    EXPECT_THROW(host.present(w, PixelView{nullptr, 4, 4, 16}, {}), std::invalid_argument);
    // Four pixels need 16 bytes a row, so a stride of 12 is too short.
    EXPECT_THROW(host.present(w, PixelView{pixels.data(), 4, 4, 12}, {}), std::invalid_argument);
    EXPECT_THROW(host.present(w, PixelView{pixels.data(), -4, 4, 16}, {}), std::invalid_argument);
    // A refused frame does not count as a present.
    EXPECT_EQ(host.presentCount(w), 0u);
    EXPECT_THROW(host.present(999, PixelView{pixels.data(), 4, 4, 16}, {}), std::invalid_argument);
}

// Going from 10 x 10 to 20 x 5 keeps the shared 10 x 5 corner. Pixel (9, 4) is the last one kept,
// (10, 0) the first new one, and new pixels start as 0.
TEST_F(HeadlessHostTest, ResizeReportsTheNewSizeAndKeepsTheTopLeftOfTheFrame) {
    const WindowId w = mainWindow(10, 10);
    const SolidFrame white(10, 10, 0xFFFFFFFF);
    host.present(w, white.view(), {});

    host.resize(w, 20, 5);

    int width = 0, height = 0;
    host.clientSize(w, width, height);
    EXPECT_EQ(width, 20);
    EXPECT_EQ(height, 5);
    Event event;
    ASSERT_TRUE(host.waitEvent(event, 0.0));
    EXPECT_EQ(event.type, EventType::Resized);
    EXPECT_EQ(event.width, 20);
    EXPECT_EQ(event.height, 5);
    const HeadlessFrame& shown = host.frame(w);
    ASSERT_EQ(shown.width, 20);
    ASSERT_EQ(shown.height, 5);
    EXPECT_EQ(shown.pixel(9, 4), 0xFFFFFFFFu);
    EXPECT_EQ(shown.pixel(10, 0), 0u);
    EXPECT_THROW(shown.pixel(0, 5), std::out_of_range);
    EXPECT_THROW(host.resize(w, -1, 5), std::invalid_argument);
}

TEST_F(HeadlessHostTest, WindowsKeepTheirOptionsAndShowExposesOnce) {
    const WindowId owner = mainWindow();
    WindowOptions dialog;
    dialog.kind = WindowKind::Dialog;
    dialog.owner = owner;
    dialog.clientWidth = 200;
    dialog.clientHeight = 100;
    dialog.accessibleText = "Hello";
    const WindowId box = host.createWindow(dialog);

    EXPECT_EQ(host.windows(), (std::vector<WindowId>{owner, box}));
    EXPECT_EQ(host.options(box).kind, WindowKind::Dialog);
    EXPECT_EQ(host.options(box).owner, owner);
    EXPECT_EQ(host.options(box).accessibleText, "Hello");
    EXPECT_FALSE(host.isShown(box));

    host.setTitle(owner, "renamed");
    EXPECT_EQ(host.options(owner).title, "renamed");

    host.showWindow(box);
    // The second call changes nothing and queues no further Exposed event.
    host.showWindow(box);
    EXPECT_TRUE(host.isShown(box));
    const std::vector<Event> events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, EventType::Exposed);
    EXPECT_EQ(events[0].window, box);

    // From here the id is refused everywhere it is used, even for a second destroy.
    host.destroyWindow(box);
    EXPECT_EQ(host.windows(), (std::vector<WindowId>{owner}));
    EXPECT_THROW(host.options(box), std::invalid_argument);
    EXPECT_THROW(host.click(box, 1, 1), std::invalid_argument);
    EXPECT_THROW(host.destroyWindow(box), std::invalid_argument);
}

// Each error has to name the value at fault: the unknown owner 42, the size with its zero width,
// or the 255 pixels of an icon that needs 16 x 16 = 256.
TEST_F(HeadlessHostTest, WindowsThatCannotBeMadeAreRefusedWithAReason) {
    WindowOptions noOwner;
    noOwner.kind = WindowKind::Dialog;
    noOwner.owner = 42;

    WindowOptions tiny;
    tiny.clientWidth = 0;

    WindowOptions badIcon;
    badIcon.title = "iconic";
    badIcon.icons.push_back({16, 16, std::vector<std::uint32_t>(255, 0)});

    const std::pair<const WindowOptions*, const char*> cases[] = {
        {&noOwner, "42"}, {&tiny, "0 x 480"}, {&badIcon, "255 pixels"}};
    for (const auto& [options, reason] : cases) {
        try {
            host.createWindow(*options);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "created a window although " << reason;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
    // A refused window leaves nothing behind in the list.
    EXPECT_TRUE(host.windows().empty());
}

}  // namespace
