// The clipboard on a Wayland compositor, both ways, with another Wayland program at the
// other end (wl-copy and wl-paste, each taking the compositor's clipboard for itself).

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "ShowcaseDriver.h"
#include "WaylandSession.h"
#include "xkit/Wait.h"

namespace wayland_tests {

namespace {

using plat::host::HeadlessFrame;
using showcase::testing::ShowcaseDriver;

// The part of a control left of its centre, where the pointer left by a click at the centre
// does not reach.
plat::gfx::RectF leftHalfOf(const plat::TControl& control) {
    plat::gfx::RectF r = control.AbsoluteRect();
    r.right = (r.left + r.right) / 2 - 12;  // the pointer's picture starts a little left of its tip
    return r;
}

class WaylandClipboard : public WaylandSession {
protected:
    void SetUp() override { start(driver.host().frame(driver.window())); }

    // What wl-paste reads from the clipboard now; nullopt when it reads nothing.
    std::optional<std::string> wlPaste() {
        const std::string out = ::testing::TempDir() + "wl-paste-" + std::to_string(getpid());
        xkit::ChildProcess paste({"/bin/sh", "-c", "exec wl-paste --no-newline --type text/plain > \"$0\"", out},
                                 weston->clientEnvironment());
        const std::optional<xkit::ExitStatus> status = paste.wait(kTimeout);
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        std::remove(out.c_str());
        if (!status || !status->exited || status->code != 0) return std::nullopt;
        return text.str();
    }
    void chord(const char* key) {
        weston->keyDown("Control_L");
        weston->screen().pressKey(key);
        weston->keyUp("Control_L");
    }
    void clickOnEdit1() {
        const plat::gfx::PointF c = f.ClientToWindow(driver.centreOf(*f.Edit1));
        click(c.x, c.y);
    }

    ShowcaseDriver driver;
    showcase::TForm1& f = driver.form();
};

TEST_F(WaylandClipboard, TextCopiedFromEdit1IsWhatAnotherProgramPastes) {
    driver.clickOn(*f.Edit1);
    const HeadlessFrame focused = driver.host().frame(driver.window());
    clickOnEdit1();
    ASSERT_EQ(differingAfterWait(focused, leftHalfOf(*f.Edit1)), 0) << "the click did not put the caret in the box";
    chord("a");
    for (const char* key : {"x", "y", "z"}) weston->screen().pressKey(key);
    driver.key(plat::host::Key::A, plat::host::kControl);
    driver.type("xyz");
    ASSERT_EQ(differingAfterWait(driver.host().frame(driver.window()), leftHalfOf(*f.Edit1)), 0)
        << "the keys did not reach the box";
    chord("a");
    chord("c");
    std::optional<std::string> pasted;
    EXPECT_TRUE(xkit::waitUntil([&] { return (pasted = wlPaste()) == "xyz"; }, kTimeout))
        << "wl-paste read " << (pasted ? "\"" + *pasted + "\"" : "nothing")
        << "; the program said: " << log.otherLines();
}

TEST_F(WaylandClipboard, TextAnotherProgramCopiedIsPastedIntoEdit1AndEchoed) {
    xkit::ChildProcess copy({"/bin/sh", "-c", "exec wl-copy --foreground --type text/plain 'from elsewhere'"},
                            weston->clientEnvironment());
    // The copy is taken once the compositor gave wl-copy the keyboard and it set the clipboard.
    ASSERT_TRUE(xkit::waitUntil([&] { return wlPaste() == "from elsewhere"; }, kTimeout)) << "wl-copy did not copy";
    driver.clickOn(*f.Edit1);
    driver.key(plat::host::Key::A, plat::host::kControl);
    driver.host().setClipboardText("from elsewhere");
    driver.key(plat::host::Key::V, plat::host::kControl);
    driver.key(plat::host::Key::Enter);
    ASSERT_EQ(f.Label1->Text(), "from elsewhere");

    clickOnEdit1();
    chord("a");
    chord("v");
    weston->screen().pressKey("Return");
    const long differing = differingAfterWait(driver.host().frame(driver.window()), f.Label1->AbsoluteRect());
    EXPECT_EQ(differing, 0) << differing << " pixels of the label differ from \"from elsewhere\"; the program said: "
                            << log.otherLines();
}

}  // namespace

}  // namespace wayland_tests
