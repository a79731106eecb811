// The real program in a private X server: its window, what it shows, and how it ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

#include "PixelCompare.h"
#include "ShowcaseDriver.h"
#include "xkit/ChildProcess.h"
#include "xkit/SelectionOwner.h"
#include "xkit/Wait.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

namespace {

using namespace xkit;
using realwindow::differingPixels;

constexpr double kTimeout = 20;
constexpr const char* kTitle = "Form1 (Showcase example)";

// The value of `key` in the desktop entry that is installed with the program.
std::string desktopEntryValue(const std::string& key) {
    std::ifstream in(SHOWCASE_DESKTOP_ENTRY);
    std::stringstream text;
    text << in.rdbuf();
    const std::string entry = text.str();
    std::smatch m;
    return std::regex_search(entry, m, std::regex("(^|\n)" + key + "=([^\n]*)")) ? m[2].str() : "";
}

class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!XvfbServer::available()) GTEST_FAIL() << "Xvfb is not installed (tools/setup installs it)";
        server = std::make_unique<XvfbServer>();
        display = std::make_unique<XDisplay>(server->display());
        program = std::make_unique<ChildProcess>(std::vector<std::string>{SHOWCASE_PATH},
                                                 std::vector<std::pair<std::string, std::string>>{
                                                     {"DISPLAY", server->display()}});
        const std::optional<XWindowId> found = display->waitForWindow(kTitle, kTimeout);
        ASSERT_TRUE(found) << "no window titled \"" << kTitle << "\" appeared";
        window = *found;
    }
    void TearDown() override {
        if (program) program->kill(SIGKILL);
    }

    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<XDisplay> display;
    std::unique_ptr<ChildProcess> program;
    XWindowId window{};
};

TEST_F(RealWindowTest, ShowsTheSameClientAreaAsTheHeadlessWindow) {
    EXPECT_EQ(display->title(window), kTitle);
    const WindowGeometry g = display->geometry(window);
    EXPECT_EQ(g.width, 640);
    EXPECT_EQ(g.height, 480);
    // The icon comes with the first frame, so it may follow the window's appearing a little.
    EXPECT_TRUE(waitUntil([&] { return display->iconSize(window).has_value(); }, kTimeout))
        << "the window shows no icon";
    showcase::testing::ShowcaseDriver driver;
    const auto& expected = driver.host().frame(driver.window());
    // The program paints its first frame soon after the window is mapped.
    const long differing =
        differingPixels(*display, window, expected,
                        {0, 0, static_cast<float>(expected.width), static_cast<float>(expected.height)}, kTimeout);
    EXPECT_EQ(differing, 0) << differing << " pixels differ from the headless frame";
}

// A desktop shell ties a running window to its launcher and icon by the window's class.
TEST_F(RealWindowTest, TheWindowsClassIsTheOneItsDesktopEntryNames) {
    const std::string named = desktopEntryValue("StartupWMClass");
    ASSERT_NE(named, "") << "the desktop entry names no window class";
    EXPECT_EQ(display->windowClass(window).second, named);
}

// Keys go through the window system's input method to become text: the label, which
// repeats the edit box's text, shows what the headless window shows after the same typing.
TEST_F(RealWindowTest, KeysTypedIntoTheEditBoxArriveAsText) {
    showcase::testing::ShowcaseDriver driver;
    auto& f = driver.form();
    const plat::gfx::PointF at = driver.centreOf(*f.Edit1);
    driver.click(at.x, at.y);
    driver.type("xyz");
    ASSERT_NE(f.Label1->Text().find("xyz"), std::string::npos) << f.Label1->Text();
    const plat::gfx::RectF label = f.Label1->AbsoluteRect();
    const auto& expected = driver.host().frame(driver.window());

    display->focus(window);
    const plat::gfx::PointF inWindow = driver.form().ClientToWindow(at);
    display->click(window, static_cast<int>(inWindow.x), static_cast<int>(inWindow.y));
    for (const char* key : {"x", "y", "z"}) display->pressKey(key);
    const long differing = differingPixels(*display, window, expected, label, kTimeout);
    EXPECT_EQ(differing, 0) << differing << " pixels of the label differ from the headless window's after typing";
}

TEST_F(RealWindowTest, ClosingTheWindowEndsTheProcessWithCode0) {
    display->sendDeleteWindow(window);
    const std::optional<ExitStatus> status = program->wait(kTimeout);
    ASSERT_TRUE(status) << "the program did not end after WM_DELETE_WINDOW";
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->code, 0);
    program.reset();
}

// The press that gives the window the focus, as a click-to-focus window manager passes it
// on, is the user's too: here it begins a stroke.
TEST_F(RealWindowTest, APressThatComesWithTheFocusIsNotLost) {
    const int y = 300, from = 620;
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        display->movePointer(window, from, y);
        display->focusWithPress(window, 3);
        for (int i = 1; i <= 12; ++i) display->movePointer(window, from - 20 * i, y);
        display->releaseButton(3);
        const std::optional<XWindowId> box = display->waitForWindow("", 3);
        ASSERT_TRUE(box) << "the stroke's press went with the focus";
        display->focus(*box);
        display->pressKey("Return");
        ASSERT_TRUE(waitUntil([&] { return !display->isMapped(*box); }, kTimeout));
    }
}

TEST_F(RealWindowTest, ARightButtonStrokeLeftwardsShowsHelloAndReturnClosesIt) {
    // Over empty window area right of the panel, well below the menu bar.
    const int y = 300, from = 620;
    // A click of the right button is no stroke.
    display->movePointer(window, from, y);
    display->pressButton(3);
    display->releaseButton(3);
    EXPECT_FALSE(display->waitForWindow("", 0.5)) << "a right click opened a box";
    display->pressButton(3);
    for (int i = 1; i <= 12; ++i) display->movePointer(window, from - 20 * i, y);
    display->releaseButton(3);
    const std::optional<XWindowId> box = display->waitForWindow("", kTimeout);
    ASSERT_TRUE(box) << "no message box appeared";
    EXPECT_EQ(display->transientFor(*box), window);
    EXPECT_TRUE(display->hasFixedSize(*box));
    display->movePointer(*box, 8, 8);
    display->focus(*box);
    display->pressKey("Return");
    EXPECT_TRUE(waitUntil([&] { return !display->isMapped(*box); }, kTimeout)) << "Return did not close the box";
    EXPECT_FALSE(program->wait(0.2)) << "the program ended with the box";
    EXPECT_TRUE(display->isMapped(window));
}

// The edit box and the desktop's primary selection: a word double-clicked in it is what
// another program pastes, and the middle button pastes what another program selected.
TEST_F(RealWindowTest, TheEditBoxSharesThePrimarySelectionWithOtherPrograms) {
    showcase::testing::ShowcaseDriver driver;
    auto& f = driver.form();
    const plat::gfx::PointF word = f.Edit1->LocalToAbsolute({12, f.Edit1->Height() / 2});
    const plat::gfx::PointF end = f.Edit1->LocalToAbsolute({f.Edit1->Width() - 8, f.Edit1->Height() / 2});
    display->focus(window);
    display->click(window, static_cast<int>(word.x), static_cast<int>(word.y));
    display->click(window, static_cast<int>(word.x), static_cast<int>(word.y));
    ASSERT_TRUE(waitUntil([&] { return display->selectionHasOwner("PRIMARY"); }, kTimeout))
        << "the double click offered nothing";
    EXPECT_EQ(display->selectionText("PRIMARY", kTimeout), std::optional<std::string>("Edit1"));

    // Another program's selection, pasted where the middle button is clicked; the label
    // echoes the edit as the headless window's does.
    driver.host().setPrimarySelectionText("xyz");
    driver.host().click(driver.window(), end.x, end.y, plat::host::MouseButton::Middle);
    driver.pump();
    ASSERT_EQ(f.Label1->Text(), "Edit1xyz");
    const SelectionOwner other(server->display(), "PRIMARY", "xyz");
    display->click(window, static_cast<int>(end.x), static_cast<int>(end.y), 2);
    const long differing = differingPixels(*display, window, driver.host().frame(driver.window()), f.Label1->AbsoluteRect(),
                                           kTimeout);
    EXPECT_EQ(differing, 0) << differing << " pixels of the label differ from the headless window's after the paste";
    EXPECT_GE(other.answered(), 1);
}

}  // namespace
