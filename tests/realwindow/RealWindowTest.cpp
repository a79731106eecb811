// The real program in a private X server: its window, what it shows, and how it ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "ShowcaseDriver.h"
#include "xkit/ChildProcess.h"
#include "xkit/SelectionOwner.h"
#include "xkit/Wait.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

namespace {

using namespace xkit;

constexpr double kTimeout = 20;
constexpr const char* kTitle = "Form1 (Showcase example)";

// How many pixels of `area` of the real window differ from the headless frame, once they
// agree or the time is up: the program paints in its own time.
long differingPixels(XDisplay& display, XWindowId window, const plat::host::HeadlessFrame& expected,
                     const plat::gfx::RectF& area) {
    long differing = -1;
    waitUntil(
        [&] {
            const XImagePixels real = display.clientPixels(window);
            if (real.width != expected.width || real.height != expected.height) return false;
            differing = 0;
            for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); ++y)
                for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x)
                    differing += (real.at(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
            return differing == 0;
        },
        kTimeout);
    return differing;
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
    EXPECT_TRUE(display->iconSize(window).has_value()) << "the window shows no icon";
    showcase::testing::ShowcaseDriver driver;
    const auto& expected = driver.host().frame(driver.window());
    // The program paints its first frame soon after the window is mapped.
    const long differing = differingPixels(
        *display, window, expected, {0, 0, static_cast<float>(expected.width), static_cast<float>(expected.height)});
    EXPECT_EQ(differing, 0) << differing << " pixels differ from the headless frame";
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
    display->click(window, static_cast<int>(at.x), static_cast<int>(at.y + driver.menuHeight()));
    for (const char* key : {"x", "y", "z"}) display->pressKey(key);
    const long differing = differingPixels(*display, window, expected, label);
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
    const long differing = differingPixels(*display, window, driver.host().frame(driver.window()), f.Label1->AbsoluteRect());
    EXPECT_EQ(differing, 0) << differing << " pixels of the label differ from the headless window's after the paste";
    EXPECT_GE(other.answered(), 1);
}

}  // namespace
