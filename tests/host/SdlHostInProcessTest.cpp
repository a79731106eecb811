// The SDL host's own calls, in this process, against a private X server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "plat/host/SdlHost.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

using namespace plat::host;

namespace {

// Every test gets its own X server and a host connected to it, and calls the host directly in the
// test process. Members are destroyed in reverse order, so the host would go before its server
// even without TearDown.
class SdlHostInProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here returns from SetUp and keeps the test body from running, but TearDown
        // still runs, with host still null.
        if (!xkit::XvfbServer::available()) GTEST_SKIP() << "Xvfb is not installed";
        server = std::make_unique<xkit::XvfbServer>();
        // DISPLAY must name the private server before the host is built, since an X client finds
        // its server through that variable.
        setenv("DISPLAY", server->display().c_str(), 1);
        host = std::make_unique<SdlHost>();
    }
    // The host closes while its server is still running. Resetting a null pointer does nothing,
    // which covers a skipped SetUp.
    void TearDown() override { host.reset(); }

    // Opens a window with default options and swallows the events its appearing causes, so that
    // later waits in a test see only what the test itself brings about.
    WindowId shownWindow() {
        const WindowId window = host->createWindow({});
        host->showWindow(window);
        Event event;
        // Ends at the first 50 ms in which no event arrives.
        while (host->waitEvent(event, 0.05)) {
        }
        return window;
    }

    std::unique_ptr<xkit::XvfbServer> server;
    std::unique_ptr<SdlHost> host;
};

TEST_F(SdlHostInProcessTest, WakeFromAnotherThreadEndsAnUnlimitedWait) {
    shownWindow();
    // The pause gives the main thread time to be asleep in waitEvent before the wake comes.
    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        host->wake();
    });
    Event event;
    // nullopt sets no deadline, so a wake that got lost would hang the test here instead of
    // failing it.
    const bool got = host->waitEvent(event, std::nullopt);
    // Join before the assertions: a failed ASSERT returns at once, and destroying a thread that is
    // still joinable terminates the process.
    waker.join();
    ASSERT_TRUE(got);
    EXPECT_EQ(event.type, EventType::Wake);
}

// The wait sleeps on a watched descriptor with the connection: a write from elsewhere ends
// an unlimited wait; what is not read is reported again; an unwatched one is not.
TEST_F(SdlHostInProcessTest, AWatchedDescriptorEndsTheWaitWhenItHasSomethingToRead) {
    shownWindow();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    host->watchDescriptor(ends[0]);
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // A failed ASSERT in here leaves only the lambda, not the test.
        ASSERT_EQ(write(ends[1], "x", 1), 1);
    });
    Event event;
    const bool got = host->waitEvent(event, std::nullopt);
    writer.join();
    ASSERT_TRUE(got);
    EXPECT_EQ(event.type, EventType::DescriptorReady);
    EXPECT_EQ(event.descriptor, ends[0]);
    // A timeout of 0 only polls. The byte is still in the pipe, so the descriptor must be reported
    // a second time.
    ASSERT_TRUE(host->waitEvent(event, 0.0));
    EXPECT_EQ(event.type, EventType::DescriptorReady) << "still unread";
    char byte = 0;
    // Taking the one byte empties the pipe, and the next wait has to run out.
    ASSERT_EQ(read(ends[0], &byte, 1), 1);
    EXPECT_FALSE(host->waitEvent(event, 0.05));
    host->unwatchDescriptor(ends[0]);
    // The pipe is readable again, but nobody watches it now, so this wait must run out too.
    ASSERT_EQ(write(ends[1], "x", 1), 1);
    EXPECT_FALSE(host->waitEvent(event, 0.05));
    close(ends[0]);
    close(ends[1]);
}

// No window is created here, so waiting must not depend on one having been opened.
TEST_F(SdlHostInProcessTest, WaitWithoutAnyWindowStillEndsOnWake) {
    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        host->wake();
    });
    Event event;
    const bool got = host->waitEvent(event, std::nullopt);
    waker.join();
    ASSERT_TRUE(got);
    EXPECT_EQ(event.type, EventType::Wake);
}

TEST_F(SdlHostInProcessTest, WaitWithATimeoutGivesUpWhenNothingComes) {
    shownWindow();
    Event event;
    const double before = host->now();
    EXPECT_FALSE(host->waitEvent(event, 0.05));
    EXPECT_GE(host->now() - before, 0.05);
    EXPECT_FALSE(host->waitEvent(event, 0.0));
    // A negative timeout behaves like 0 and finds nothing, while NaN, which cannot be ordered
    // against any time, is refused with an exception.
    EXPECT_FALSE(host->waitEvent(event, -1.0));
    EXPECT_THROW(host->waitEvent(event, std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

TEST_F(SdlHostInProcessTest, TimedWaitsNeverEndBeforeTheirDeadline) {
    shownWindow();
    Event event;
    // Timeouts that fall between SDL's millisecond ticks are the ones it ends early.
    for (int i = 0; i < 60; ++i) {
        // i % 17 runs from 0 to 16, so the timeouts go from 0.5 ms to 2.1 ms in steps of 0.1 ms,
        // and 60 waits pass through that range more than three times.
        const double timeout = 0.0005 + 0.0001 * (i % 17);
        const double before = host->now();
        EXPECT_FALSE(host->waitEvent(event, timeout));
        EXPECT_GE(host->now() - before, timeout) << "wait " << i;
    }
}

// The fixture's host is alive throughout, so building a second one must throw.
TEST_F(SdlHostInProcessTest, OnlyOneHostAtATime) { EXPECT_THROW(SdlHost second, std::logic_error); }

TEST_F(SdlHostInProcessTest, BadCallsAreRefusedWithAReason) {
    const WindowId window = shownWindow();
    // Sixteen pixels make a 4 x 4 frame with rows of 4 * 4 = 16 bytes. Each present below spoils
    // one thing: no pixels, a row length of 8 that cannot hold four pixels, or an id that was
    // never handed out.
    std::vector<std::uint32_t> pixels(16, 0);
    EXPECT_THROW(host->present(window, PixelView{nullptr, 4, 4, 16}, {}), std::invalid_argument);
    EXPECT_THROW(host->present(window, PixelView{pixels.data(), 4, 4, 8}, {}), std::invalid_argument);
    EXPECT_THROW(host->present(window + 100, PixelView{pixels.data(), 4, 4, 16}, {}), std::invalid_argument);
    EXPECT_THROW(host->showWindow(window + 100), std::invalid_argument);

    WindowOptions orphan;
    orphan.kind = WindowKind::Dialog;
    orphan.owner = window + 100;
    EXPECT_THROW(host->createWindow(orphan), std::invalid_argument);
    WindowOptions empty;
    empty.clientHeight = 0;
    EXPECT_THROW(host->createWindow(empty), std::invalid_argument);
}

TEST_F(SdlHostInProcessTest, FrameOfAnotherSizeIsCutToWhatBothCover) {
    WindowOptions options;
    options.title = "cut to size";
    options.clientWidth = 64;
    options.clientHeight = 48;
    const WindowId window = host->createWindow(options);
    host->showWindow(window);
    xkit::XDisplay display(server->display());
    const std::optional<xkit::XWindowId> seen = display.waitForWindow("cut to size", 10);
    ASSERT_TRUE(seen);

    const std::vector<std::uint32_t> big(static_cast<std::size_t>(200) * 200, 0xFF102030);
    // Larger than the 64 x 48 window both ways, so it paints the whole client area.
    host->present(window, PixelView{big.data(), 200, 200, 800}, {});
    const std::vector<std::uint32_t> small(16, 0xFFA0B0C0);
    // Covers only the top left 4 x 4 pixels. The rest must keep the earlier frame, neither cleared
    // nor stretched over.
    host->present(window, PixelView{small.data(), 4, 4, 16}, {});

    const xkit::XImagePixels shown = display.clientPixels(*seen);
    // The size is settled first because the loops below read pixels by these bounds.
    ASSERT_EQ(shown.width, 64);
    ASSERT_EQ(shown.height, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(shown.at(x, y), x < 4 && y < 4 ? 0xFFA0B0C0u : 0xFF102030u) << "at " << x << ", " << y;
}

TEST_F(SdlHostInProcessTest, ClipboardRoundTripsText) {
    shownWindow();
    // The escapes are two-byte UTF-8 characters, so a conversion to another encoding on the way
    // would show.
    host->setClipboardText("gr\xC3\xBC\xC3\x9F dich");
    EXPECT_EQ(host->clipboardText(), "gr\xC3\xBC\xC3\x9F dich");
}

TEST_F(SdlHostInProcessTest, PrimarySelectionRoundTripsTextApartFromTheClipboard) {
    shownWindow();
    // Both are set before either is read, so if they shared one store the later text would appear
    // in both.
    host->setClipboardText("clipboard");
    host->setPrimarySelectionText("gr\xC3\xBC\xC3\x9F dich");
    EXPECT_EQ(host->primarySelectionText(), "gr\xC3\xBC\xC3\x9F dich");
    EXPECT_EQ(host->clipboardText(), "clipboard");
}

TEST_F(SdlHostInProcessTest, WindowReportsItsClientSizeAndKeepsItsId) {
    WindowOptions options;
    options.clientWidth = 300;
    options.clientHeight = 200;
    const WindowId window = host->createWindow(options);
    int width = 0, height = 0;
    host->clientSize(window, width, height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);
    // Once destroyed, the id must be refused rather than answered with the last known size.
    host->destroyWindow(window);
    EXPECT_THROW(host->clientSize(window, width, height), std::invalid_argument);
}

// The size grip's call: the window takes the size asked for and says so with a Resized
// event; a size below 1 x 1 is taken as 1 x 1.
TEST_F(SdlHostInProcessTest, AWindowResizedByTheProgramReportsItsNewSize) {
    const WindowId window = shownWindow();
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    for (const Case& c : {Case{420, 310, 420, 310}, Case{0, -5, 1, 1}}) {
        host->resizeWindow(window, c.width, c.height);
        std::optional<Event> resized;
        Event event;
        // Each round drains events until 50 ms pass quietly and keeps the last matching one. With
        // no events at all, forty rounds give up after about two seconds.
        for (int i = 0; i < 40 && !resized; ++i)
            while (host->waitEvent(event, 0.05))
                if (event.type == EventType::Resized && event.window == window) resized = event;
        ASSERT_TRUE(resized) << "no Resized event for " << c.width << " x " << c.height;
        EXPECT_EQ(resized->width, c.expectedWidth);
        EXPECT_EQ(resized->height, c.expectedHeight);
        int width = 0, height = 0;
        // The size asked for directly must agree with the one the event carried.
        host->clientSize(window, width, height);
        EXPECT_EQ(width, c.expectedWidth);
        EXPECT_EQ(height, c.expectedHeight);
    }
}

}  // namespace
