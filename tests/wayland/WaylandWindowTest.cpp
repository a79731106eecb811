// The real program on a Wayland compositor: the same window, echo, box and gestures as on
// X11, drawn sharp at the output's scale, and still when nothing happens.

#include <gtest/gtest.h>

#include <dirent.h>

#include <csignal>

#include <chrono>
#include <fstream>
#include <thread>

#include "ShowcaseDriver.h"
#include "WaylandSession.h"
#include "plat/controls/TSizeGrip.h"
#include "xkit/Wait.h"

namespace wayland_tests {

namespace {

using showcase::testing::ShowcaseDriver;
using plat::host::HeadlessFrame;

// The headless window's picture now, and a control's place in it (frame pixels).
HeadlessFrame frameOf(const ShowcaseDriver& driver) { return driver.host().frame(driver.window()); }

plat::gfx::RectF areaOf(const plat::TControl& control) { return control.AbsoluteRect(); }

// The part of a control left of its centre, where the pointer left by a click at the centre
// does not reach.
plat::gfx::RectF leftHalfOf(const plat::TControl& control) {
    plat::gfx::RectF r = control.AbsoluteRect();
    r.right = (r.left + r.right) / 2 - 12;  // the pointer's picture starts a little left of its tip
    return r;
}

// Context switches of all the process's threads: a loop that sleeps in the kernel makes
// none; one that wakes to look for events makes one each time.
long contextSwitches(pid_t pid) {
    long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return -1;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream status(tasks + "/" + entry->d_name + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::stol(line.substr(line.find(':') + 1));
    }
    closedir(dir);
    return total;
}

class WaylandWindow : public WaylandSession {
protected:
    void SetUp() override {
        start(frameOf(driver));
    }
    // The compositor wants the client to draw its own title bar (libdecor's); its close box,
    // at the right end, above the client area, ends the program as the X11 close box does.
    void closeBoxEndsTheProgramWithCode0() {
        const float titleBar = 24, button = 24;
        click(640 - button / 2, -titleBar / 2);
        const std::optional<xkit::ExitStatus> status = program->wait(kTimeout);
        ASSERT_TRUE(status) << "the program did not end after its close box was clicked";
        EXPECT_TRUE(status->exited) << "ended by signal " << status->signal << "; it said: " << log.otherLines();
        EXPECT_EQ(status->code, 0) << log.otherLines();
    }
    // A right-button stroke leftwards across the window's empty part, which opens "Hello";
    // the box's wl_surface once it is shown as a dialog of the main window ("" if it is not).
    std::string showHello(std::size_t boxesBefore) {
        move(kStrokeFrom, strokeY());
        weston->screen().pressButton(3);
        for (int i = 1; i <= 12; ++i) move(kStrokeFrom - 20 * static_cast<float>(i), strokeY());
        weston->screen().releaseButton(3);
        std::vector<std::string> toplevels;
        const bool shown = xkit::waitUntil(
            [&] { return (toplevels = log.requests("get_toplevel(")).size() == boxesBefore + 2; }, kTimeout);
        EXPECT_TRUE(shown) << "no box was shown; the program said: " << log.otherLines();
        if (!shown) return {};
        const std::string main = madeBy(toplevels.front()), box = madeBy(toplevels.back());
        EXPECT_TRUE(xkit::waitUntil([&] { return !log.requests(box + ".set_parent(").empty(); }, kTimeout))
            << "the box is not a dialog of the main window";
        EXPECT_EQ(log.requests(box + ".set_parent(").front(), box + ".set_parent(" + main + ")");
        return surfaceOf(toplevels.back());
    }
    // The wl_surface a toplevel role was given to: "xdg_surface@7.get_toplevel(new id
    // xdg_toplevel@8)" names the role made of "xdg_wm_base@2.get_xdg_surface(new id
    // xdg_surface@7, wl_surface@6)".
    std::string surfaceOf(const std::string& toplevel) {
        const std::string role = toplevel.substr(0, toplevel.find('.'));
        const std::vector<std::string> made = log.requests("get_xdg_surface(new id " + role + ", ");
        EXPECT_EQ(made.size(), 1u);
        if (made.size() != 1) return {};
        const auto surface = made[0].find("wl_surface@");
        return made[0].substr(surface, made[0].find(')', surface) - surface);
    }
    bool closes(const std::string& box) {
        return xkit::waitUntil([&] { return !log.requests(box + ".attach(nil").empty(); }, kTimeout);
    }
    float strokeY() const { return f.ClientToWindow({0, 300}).y; }
    static constexpr float kStrokeFrom = 620;

    ShowcaseDriver driver;
    showcase::TForm1& f = driver.form();
};

TEST_F(WaylandWindow, ShowsTheHeadlessStartFrameUnderTheDesktopEntrysName) {
    EXPECT_EQ(log.requests("set_app_id(").size(), 1u);
    EXPECT_EQ(log.requests("set_app_id(\"org.example.Showcase\")").size(), 1u)
        << "the compositor would not find the desktop entry, nor the icon";
    EXPECT_EQ(log.requests("get_toplevel(").size(), 1u) << "more than the main window was shown";
}

TEST_F(WaylandWindow, AClickOnCheckBox2Echoes) {
    driver.clickOn(*f.CheckBox2);
    ASSERT_EQ(f.Label1->Text(), "CheckBox2 is checked");
    const plat::gfx::PointF c = f.ClientToWindow(driver.centreOf(*f.CheckBox2));
    click(c.x, c.y);
    const long differing = differingAfterWait(frameOf(driver), areaOf(*f.Label1));
    EXPECT_EQ(differing, 0) << differing << " pixels of the label differ from the headless window's";
}

// Typing begins once the click has put the caret in the box, as a user sees it do: text
// the program reads before it has seen the click is not for the box.
TEST_F(WaylandWindow, KeysTypedIntoEdit1ArriveAsText) {
    const HeadlessFrame before = frameOf(driver);
    driver.clickOn(*f.Edit1);
    const HeadlessFrame focused = frameOf(driver);
    long changed = 0;
    const plat::gfx::RectF half = leftHalfOf(*f.Edit1);
    for (int y = static_cast<int>(half.top); y < static_cast<int>(half.bottom); ++y)
        for (int x = static_cast<int>(half.left); x < static_cast<int>(half.right); ++x)
            changed += before.pixel(x, y) != focused.pixel(x, y);
    ASSERT_GT(changed, 0) << "the caret and focus do not show where the test looks for them";
    driver.type("xyz");
    ASSERT_NE(f.Label1->Text().find("xyz"), std::string::npos) << f.Label1->Text();
    const plat::gfx::PointF c = f.ClientToWindow(driver.centreOf(*f.Edit1));
    click(c.x, c.y);
    ASSERT_EQ(differingAfterWait(focused, leftHalfOf(*f.Edit1)), 0) << "the click did not put the caret in the box";
    for (const char* key : {"x", "y", "z"}) weston->screen().pressKey(key);
    const long differing = differingAfterWait(frameOf(driver), areaOf(*f.Label1));
    EXPECT_EQ(differing, 0) << differing << " pixels of the label differ from the headless window's after typing";
}

// A key let go while the program was busy is still one key: the keyboard's repeat (which
// the client makes itself on Wayland) must not take the time the program was away for the
// time the key was held.
TEST_F(WaylandWindow, AKeyReleasedWhileTheProgramIsBusyTypesOnce) {
    driver.clickOn(*f.Edit1);
    const HeadlessFrame focused = frameOf(driver);
    driver.type("x");
    const plat::gfx::PointF c = f.ClientToWindow(driver.centreOf(*f.Edit1));
    click(c.x, c.y);
    ASSERT_EQ(differingAfterWait(focused, leftHalfOf(*f.Edit1)), 0) << "the click did not put the caret in the box";
    weston->keyDown("x");
    // The press has reached the program (the label shows it) before it stops.
    ASSERT_EQ(differingAfterWait(frameOf(driver), areaOf(*f.Label1)), 0);
    program->kill(SIGSTOP);
    weston->keyUp("x");
    // Well past the compositor's repeat delay (400 ms), and long enough that the compositor has
    // passed the release on to the stopped program even on a loaded machine: a release it had
    // not yet sent would be a key still held, whose repeats are right.
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    program->kill(SIGCONT);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(differingPixels(picture(), at, frameOf(driver), areaOf(*f.Label1)), 0)
        << "the key typed more than once";
}

// The drop-down is drawn inside the main window, so it opens where the compositor put that.
TEST_F(WaylandWindow, TheDropDownOpensAndARowChosenWithTheMouseIsEchoed) {
    driver.clickOn(*f.ComboBox1);
    ASSERT_TRUE(f.ComboBox1->IsDroppedDown());
    const plat::TControl& row = *f.ComboBox1->ListItems(2);
    const plat::gfx::RectF rowArea = areaOf(row);
    const HeadlessFrame open = frameOf(driver);
    const plat::gfx::PointF rowCentre{(rowArea.left + rowArea.right) / 2, (rowArea.top + rowArea.bottom) / 2};
    driver.clickWindow(rowCentre.x, rowCentre.y);
    ASSERT_EQ(f.Label1->Text(), f.ComboBox1->ListItems(2)->Text());

    const plat::gfx::PointF c = f.ClientToWindow(driver.centreOf(*f.ComboBox1));
    click(c.x, c.y);
    const long openDiffering = differingAfterWait(open, rowArea);
    ASSERT_EQ(openDiffering, 0) << "the drop-down's row does not show as in the headless window";
    click(rowCentre.x, rowCentre.y);
    const long differing = differingAfterWait(frameOf(driver), areaOf(*f.Label1));
    EXPECT_EQ(differing, 0) << differing << " pixels of the label differ from the headless window's";
}

TEST_F(WaylandWindow, ARightButtonStrokeLeftwardsShowsHelloAsAModalBoxAndReturnClosesIt) {
    const HeadlessFrame before = frameOf(driver);

    // The box has the keyboard as it opens.
    const std::string box = showHello(0);
    ASSERT_FALSE(box.empty());
    weston->screen().pressKey("Return");
    // Closed: its surface shows nothing any more.
    EXPECT_TRUE(closes(box)) << "Return did not close the box";
    EXPECT_FALSE(program->wait(0.2)) << "the program ended with the box";

    // The main window takes no input while the box is open.
    ASSERT_FALSE(showHello(1).empty());
    const plat::gfx::PointF c = f.ClientToWindow(driver.centreOf(*f.CheckBox2));
    click(c.x, c.y);
    move(kStrokeFrom, strokeY());  // the pointer off the label
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(differingPixels(picture(), at, before, areaOf(*f.Label1)), 0) << "a click behind the box was taken";
}

// A click on the window behind the box leaves the keyboard with the box (weston activates
// a window's newest child when the window is clicked; a compositor that moves the keyboard
// anyway is the headless GestureWindowTest's case): Return still closes the box at once, and
// the keys reach the window again after.
TEST_F(WaylandWindow, TheBoxKeepsTheKeyboardWhenTheWindowBehindItIsClicked) {
    const std::string main = surfaceOf(log.requests("get_toplevel(").front());
    ASSERT_FALSE(main.empty());
    const auto keyboardEntered = [&] {
        std::size_t n = 0;
        for (const std::string& event : log.events(".enter("))
            n += event.rfind("wl_keyboard@", 0) == 0 && event.find(", " + main + ", array") != std::string::npos;
        return n;
    };
    const std::string box = showHello(0);
    ASSERT_FALSE(box.empty());
    const std::size_t buttons = log.events(".button(").size();
    const plat::gfx::PointF corner = f.ClientToWindow({8, 8});  // far from the box at the window's centre
    click(corner.x, corner.y);
    ASSERT_TRUE(xkit::waitUntil([&] { return log.events(".button(").size() > buttons; }, kTimeout))
        << "the click did not reach the program";
    const std::size_t entered = keyboardEntered();
    weston->screen().pressKey("Return");
    ASSERT_TRUE(closes(box)) << "Return, typed after a click on the window behind, did not close the box";
    ASSERT_TRUE(xkit::waitUntil([&] { return keyboardEntered() > entered; }, kTimeout))
        << "the window did not get the keyboard back when the box closed";
    // Tab to "Button1" and Space reach the window: its label shows what the headless
    // window's shows after the same keys.
    int tabs = 0;
    for (; tabs < 40 && f.Focused() != f.Button1; ++tabs) driver.key(plat::host::Key::Tab);
    ASSERT_EQ(f.Focused(), f.Button1) << "Tab does not reach Button1";
    driver.key(plat::host::Key::Space);
    ASSERT_EQ(f.Label1->Text(), "Hello World!");
    for (int i = 0; i < tabs; ++i) weston->screen().pressKey("Tab");
    weston->screen().pressKey("space");
    const long differing = differingAfterWait(frameOf(driver), areaOf(*f.Label1));
    EXPECT_EQ(differing, 0) << differing
                            << " pixels of the label differ from \"Hello World!\": the keys did not reach the window";
}

// The window asks for its new size itself; the compositor's buffers follow.
TEST_F(WaylandWindow, DraggingTheSizeGripResizesTheWindow) {
    auto* grip = f.StatusBar1->FindStylePart<plat::TSizeGrip>("sizegrip");
    ASSERT_NE(grip, nullptr);
    const plat::gfx::PointF from = driver.centreOf(*grip);
    const float dx = 60, dy = 40;
    driver.press(from.x, from.y);
    driver.move(from.x + dx / 2, from.y + dy / 2);
    driver.move(from.x + dx, from.y + dy);
    driver.release(from.x + dx, from.y + dy);
    const HeadlessFrame expected = frameOf(driver);
    ASSERT_EQ(expected.width, 700);
    ASSERT_EQ(expected.height, 520);

    const plat::gfx::PointF grabbed = f.ClientToWindow(from);
    move(grabbed.x, grabbed.y);
    weston->screen().pressButton(1);
    move(grabbed.x + dx / 2, grabbed.y + dy / 2);
    move(grabbed.x + dx, grabbed.y + dy);
    weston->screen().releaseButton(1);
    EXPECT_TRUE(xkit::waitUntil([&] { return !log.requests(", 700, 520, 2800, ").empty(); }, kTimeout))
        << "no buffer of the new size";
    // All but the status bar, where the pointer rests on the grip.
    const plat::gfx::RectF above{0, 0, 700, f.StatusBar1->AbsoluteRect().top};
    const long differing = differingAfterWait(expected, above);
    EXPECT_EQ(differing, 0) << differing << " pixels differ from the headless window's at the new size";
}

TEST_F(WaylandWindow, TheTitleBarsCloseBoxEndsTheProgramWithCode0) {
    closeBoxEndsTheProgramWithCode0();
}

// A closed box's window is ended for real on Wayland: the ending of the whole program after
// boxes came and went must still be clean, with nothing left pointing at them.
TEST_F(WaylandWindow, AfterBoxesCameAndWentTheCloseBoxEndsTheProgramWithCode0) {
    for (int round = 0; round < 2; ++round) {
        const std::string box = showHello(round);
        ASSERT_FALSE(box.empty());
        weston->screen().pressKey("Return");
        ASSERT_TRUE(closes(box)) << "Return did not close box " << round;
    }
    closeBoxEndsTheProgramWithCode0();
}

TEST_F(WaylandWindow, IdleForTwoSecondsDrawsNoFrameAndDoesNotWake) {
    // Whatever start-up still draws (a transition) first comes to its end.
    std::size_t commits = log.requests(".commit()").size();
    ASSERT_TRUE(xkit::waitUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const std::size_t now = log.requests(".commit()").size();
            return std::exchange(commits, now) == now;
        },
        kTimeout, 0));
    const long switches = contextSwitches(program->pid());
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(log.requests(".commit()").size(), commits) << "frames were drawn while nothing happened";
    // A loop that looked for events every millisecond would switch some 2000 times.
    EXPECT_LE(contextSwitches(program->pid()) - switches, 2) << "the program woke while nothing happened";
}

// At output scale 2 the window has twice the pixels, each one drawn: it shows exactly what
// the headless window shows at scale 2, not a doubled frame of scale 1.
class WaylandWindowAtScale2 : public WaylandSession {};

TEST_F(WaylandWindowAtScale2, DrawsTwiceTheLogicalSizeAtTheOutputsScale) {
    ShowcaseDriver driver(2);
    const HeadlessFrame expected = frameOf(driver);
    ASSERT_EQ(expected.width, 1280);
    start(expected, 2);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(log.requests(".set_buffer_scale(2)").empty());
    EXPECT_FALSE(log.requests(".create_buffer(new id wl_buffer@").empty());
    bool twice = false;
    for (const std::string& buffer : log.requests(".create_buffer("))
        twice |= buffer.find(", 1280, 960, 5120, ") != std::string::npos;
    EXPECT_TRUE(twice) << "no buffer of 1280 x 960 pixels";
}

}  // namespace

}  // namespace wayland_tests
