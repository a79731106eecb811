// The message box and the keyboard in the real window, without a window manager (a kiosk
// session) and under openbox: the box is a dialog of the window, centred on it, and has the
// keyboard when it opens; the window has it back when the box closes; a click gives the
// keyboard to the window it lands on, or to the box that window waits for.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "PixelCompare.h"
#include "ShowcaseDriver.h"
#include "xkit/ChildProcess.h"
#include "xkit/Wait.h"
#include "xkit/WindowManager.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

namespace {

using namespace xkit;
using plat::host::Key;

constexpr double kTimeout = 20;
constexpr const char* kTitle = "Form1 (Showcase example)";
// Empty window area right of the panel, well below the menu bar, in window pixels.
constexpr int kEmptyX = 620, kEmptyY = 300;

struct Session {
    const char* name;
    bool windowManager;
};

void PrintTo(const Session& session, std::ostream* out) { *out << session.name; }

class DialogFocusTest : public ::testing::TestWithParam<Session> {
protected:
    void SetUp() override {
        if (!XvfbServer::available()) GTEST_FAIL() << "Xvfb is not installed (tools/setup installs it)";
        server = std::make_unique<XvfbServer>();
        if (GetParam().windowManager) {
            if (!WindowManager::available()) GTEST_FAIL() << "openbox is not installed (tools/setup installs it)";
            windowManager = std::make_unique<WindowManager>(server->display());
        }
        display = std::make_unique<XDisplay>(server->display());
        program = std::make_unique<ChildProcess>(
            std::vector<std::string>{SHOWCASE_PATH},
            std::vector<std::pair<std::string, std::string>>{{"DISPLAY", server->display()}},
            ChildOptions{{"WAYLAND_DISPLAY"}, ""});
        const std::optional<XWindowId> found = display->waitForWindow(kTitle, kTimeout);
        ASSERT_TRUE(found) << "no window titled \"" << kTitle << "\" appeared";
        window = *found;
        ASSERT_TRUE(hasKeyboard(window)) << "the window did not get the keyboard when it opened";
    }
    void TearDown() override {
        if (program) program->kill(SIGKILL);
    }

    bool hasKeyboard(XWindowId w) {
        return waitUntil([&] { return display->focusedWindow() == w; }, kTimeout);
    }
    // The window manager says so once it has heard of the focus it gave.
    bool isActive(XWindowId w) {
        return waitUntil([&] { return display->activeWindow() == w; }, kTimeout);
    }

    // The right button drawn from right to left across the window: "Hello".
    XWindowId stroke() {
        display->movePointer(window, kEmptyX, kEmptyY);
        display->pressButton(3);
        for (int i = 1; i <= 12; ++i) display->movePointer(window, kEmptyX - 20 * i, kEmptyY);
        display->releaseButton(3);
        const std::optional<XWindowId> box = display->waitForTransientOf(window, kTimeout);
        if (!box) ADD_FAILURE() << "no message box appeared";
        return box.value_or(0);
    }

    bool closes(XWindowId box) {
        return waitUntil([&] { return !display->isMapped(box); }, kTimeout);
    }

    // Tab to "Button1" and Space as the user presses them reach the window: its label shows
    // what the headless window's shows after the same keys.
    void expectKeysReachTheWindow() {
        showcase::testing::ShowcaseDriver driver;
        auto& f = driver.form();
        int tabs = 0;
        for (; tabs < 40 && f.Focused() != f.Button1; ++tabs) driver.key(Key::Tab);
        ASSERT_EQ(f.Focused(), f.Button1) << "Tab does not reach Button1";
        driver.key(Key::Space);
        ASSERT_EQ(f.Label1->Text(), "Hello World!");
        for (int i = 0; i < tabs; ++i) display->pressKey("Tab");
        display->pressKey("space");
        const long differing =
            realwindow::differingPixels(*display, window, driver.host().frame(driver.window()),
                                        f.Label1->AbsoluteRect(), kTimeout);
        EXPECT_EQ(differing, 0) << differing << " pixels of the label differ from \"" << f.Label1->Text()
                                << "\": the keys did not reach the window";
    }

    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<WindowManager> windowManager;
    std::unique_ptr<XDisplay> display;
    std::unique_ptr<ChildProcess> program;
    XWindowId window{};
};

TEST_P(DialogFocusTest, TheBoxIsAModalDialogOfTheWindowCentredOnIt) {
    const XWindowId box = stroke();
    ASSERT_NE(box, 0u);
    EXPECT_EQ(display->transientFor(box), window);
    EXPECT_EQ(display->atomNames(box, "_NET_WM_WINDOW_TYPE"), std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"});
    const std::vector<std::string> states = display->atomNames(box, "_NET_WM_STATE");
    EXPECT_EQ(std::count(states.begin(), states.end(), "_NET_WM_STATE_MODAL"), 1);
    // The time of the stroke: 0 would ask the window manager to leave the keyboard where it is.
    EXPECT_NE(display->cardinal(box, "_NET_WM_USER_TIME").value_or(0), 0u);
    // Client areas, centre on centre; the sizes' halves may round either way. A window manager
    // may place the box a moment after it is shown.
    WindowGeometry b, w;
    const auto centred = [&] {
        b = display->geometry(box);
        w = display->geometry(window);
        return std::abs(2 * b.x + b.width - (2 * w.x + w.width)) <= 2 &&
               std::abs(2 * b.y + b.height - (2 * w.y + w.height)) <= 2;
    };
    EXPECT_TRUE(waitUntil(centred, kTimeout)) << "the box's client area at " << b.x << "," << b.y << " " << b.width
                                              << "x" << b.height << " is not centred on the window's at " << w.x
                                              << "," << w.y << " " << w.width << "x" << w.height;
}

// Twice, so that the box that opened the first time leaves nothing behind for the second.
TEST_P(DialogFocusTest, TheBoxHasTheKeyboardWhileOpenAndTheWindowHasItBackAfter) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const XWindowId box = stroke();
        ASSERT_NE(box, 0u);
        ASSERT_TRUE(hasKeyboard(box)) << "the box opened without the keyboard";
        if (GetParam().windowManager) {
            EXPECT_TRUE(isActive(box));
        }
        display->pressKey("Return");
        ASSERT_TRUE(closes(box)) << "Return did not close the box";
        ASSERT_TRUE(hasKeyboard(window)) << "the keyboard did not come back to the window";
        if (GetParam().windowManager) {
            EXPECT_TRUE(isActive(window));
        }
    }
    expectKeysReachTheWindow();
}

TEST_P(DialogFocusTest, AClickGivesTheKeyboardToTheWindowThatLacksIt) {
    display->focusNothing();
    display->click(window, kEmptyX, kEmptyY);
    ASSERT_TRUE(hasKeyboard(window));
    expectKeysReachTheWindow();
}

// The window takes no input while the box is open, so the keyboard it is clicked for goes to the box.
TEST_P(DialogFocusTest, AClickOnTheWindowBehindTheBoxGivesTheKeyboardToTheBox) {
    const XWindowId box = stroke();
    ASSERT_NE(box, 0u);
    display->focusNothing();
    display->click(window, kEmptyX, kEmptyY);
    ASSERT_TRUE(hasKeyboard(box));
    display->pressKey("Return");
    EXPECT_TRUE(closes(box)) << "Return did not close the box";
}

INSTANTIATE_TEST_SUITE_P(Sessions, DialogFocusTest,
                         ::testing::Values(Session{"WithoutAWindowManager", false}, Session{"UnderOpenbox", true}),
                         [](const ::testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

}  // namespace
