// A dead key composes with the next one into one character, through the window system's
// input method, in the real program: what a user with an accent key on the keyboard types.

#include <gtest/gtest.h>

#include <sched.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ShowcaseDriver.h"
#include "xkit/ChildProcess.h"
#include "xkit/Wait.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

namespace {

using namespace xkit;

constexpr double kTimeout = 20;
constexpr const char* kTitle = "Form1 (Showcase example)";

struct Composed {
    const char* deadKey;
    const char* key;
    const char* text;  // what the two keys make
};

// The program as started, or pinned to one processor, where it opens the display before
// any other thread starts (and so reads the compose table another way).
std::vector<std::string> programOn(bool oneProcessor) {
    if (!oneProcessor) return {SHOWCASE_PATH};
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int first = 0;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        while (first < CPU_SETSIZE - 1 && !CPU_ISSET(first, &allowed)) ++first;
    return {"/usr/bin/taskset", "-c", std::to_string(first), SHOWCASE_PATH};
}

class DeadKeyTest : public ::testing::TestWithParam<std::tuple<Composed, bool>> {};

// The label repeats the edit box's text: after the two keys it shows what the headless
// window shows with the composed character typed, and nothing of the keys on their own.
TEST_P(DeadKeyTest, ComposesWithTheNextKeyInTheEditBox) {
    const auto& [composed, oneProcessor] = GetParam();
    if (!XvfbServer::available()) GTEST_FAIL() << "Xvfb is not installed (tools/setup installs it)";
    XvfbServer server;
    XDisplay display(server.display());
    // Before the program reads the keyboard, as a user's layout is in place before they log in.
    display.addKey(composed.deadKey);
    // A UTF-8 locale, as a desktop session has: the input method reads its compose table.
    ChildProcess program(programOn(oneProcessor), {{"DISPLAY", server.display()}, {"LC_ALL", "C.UTF-8"}});
    const std::optional<XWindowId> window = display.waitForWindow(kTitle, kTimeout);
    ASSERT_TRUE(window) << "no window titled \"" << kTitle << "\" appeared";

    showcase::testing::ShowcaseDriver driver;
    auto& f = driver.form();
    const plat::gfx::PointF at = driver.centreOf(*f.Edit1);
    driver.click(at.x, at.y);
    driver.type(composed.text);
    ASSERT_NE(f.Label1->Text().find(composed.text), std::string::npos) << f.Label1->Text();
    const plat::gfx::RectF label = f.Label1->AbsoluteRect();
    const auto& expected = driver.host().frame(driver.window());

    display.focus(*window);
    const plat::gfx::PointF inWindow = driver.form().ClientToWindow(at);
    display.click(*window, static_cast<int>(inWindow.x), static_cast<int>(inWindow.y));
    display.pressKey(composed.deadKey);
    display.pressKey(composed.key);
    long differing = -1;
    waitUntil(
        [&] {
            const XImagePixels real = display.clientPixels(*window);
            if (real.width != expected.width || real.height != expected.height) return false;
            differing = 0;
            for (int y = static_cast<int>(label.top); y < static_cast<int>(label.bottom); ++y)
                for (int x = static_cast<int>(label.left); x < static_cast<int>(label.right); ++x)
                    differing += (real.at(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
            return differing == 0;
        },
        kTimeout);
    EXPECT_EQ(differing, 0) << differing << " pixels of the label differ from the headless window's with \""
                            << composed.text << "\" typed";
    program.kill(SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Accents, DeadKeyTest,
                         ::testing::Combine(::testing::Values(Composed{"dead_acute", "e", "\xC3\xA9"},
                                                              Composed{"dead_diaeresis", "u", "\xC3\xBC"}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).deadKey) +
                                    (std::get<1>(info.param) ? "_OnOneProcessor" : "");
                         });

}  // namespace
