// Strokes and touch pans on the real window, drawn point by point through the headless host:
// which of them show the "Hello" box, what the window does while it is open, and what the
// pan events that travel up from the list box carry.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

namespace host = plat::host;
using plat::gfx::PointF;
using plat::TInteractiveGestureFlag;

// What a window's OnGesture saw; the box still opens where the window's own handler stays.
struct Seen {
    // Kept as a bare pointer that is compared with a control's address and not followed, so the
    // driver owning that control must still exist when a test looks at it.
    plat::TObject* sender;
    plat::TGestureEventInfo info;
};
// One list for the whole process, because the handler made by recorder() has no object of its own
// to write to. It outlives each test, so SetUp has to empty it before the next one counts events.
std::vector<Seen>& seen() {
    static std::vector<Seen> events;
    return events;
}
// The handler leaves its bool argument alone, so the event still counts as unhandled. Put on the
// panel, it therefore records a pan and lets it travel on to the window, which still shows its
// box; put on the form, it takes the place of the window's own handler.
plat::TGestureEvent recorder() {
    return plat::TGestureEvent(nullptr, [](plat::TObject*, plat::TObject* sender, const plat::TGestureEventInfo& info,
                                           bool&) { seen().push_back({sender, info}); });
}

// A straight right-to-left stroke of `length` from `start`, in `count` points.
std::vector<PointF> leftward(PointF start, float length = 200, int count = 12, float drop = 0) {
    // A negative length draws to the right, and a positive drop ends lower than the start. With
    // the defaults a start at x 620 gives 12 points about 18 px apart, the last at x 420.
    std::vector<PointF> points;
    for (int i = 0; i < count; ++i) {
        // The fraction runs from exactly 0 to exactly 1, so both ends are hit. A count of 1 would
        // divide zero by zero; the callers pass 4 or more.
        const float u = static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back({start.x - length * u, start.y + drop * u});
    }
    return points;
}

class GestureWindowTest : public ::testing::Test {
protected:
    void SetUp() override { seen().clear(); }

    // The stroke queued whole, each point timed, then dispatched: a hand faster than the loop.
    void stroke(ShowcaseDriver& d, host::StrokeTool tool, const std::vector<PointF>& client, double seconds = 0.3) {
        std::vector<host::StrokePoint> points;
        for (std::size_t i = 0; i < client.size(); ++i) {
            const PointF at = d.form().ClientToWindow(client[i]);
            points.push_back({at.x, at.y,
                              client.size() < 2 ? 0.0
                                                : seconds * static_cast<double>(i) / static_cast<double>(client.size() - 1)});
        }
        d.host().stroke(d.window(), tool, points);
        d.pump();
    }

    // A finger drawn point by point, each point handled before the next is drawn.
    void fingerByPoint(ShowcaseDriver& d, const std::vector<PointF>& client, double step = 1.0 / 60,
                       const std::function<void(std::size_t)>& afterPoint = {}) {
        host::HeadlessHost& h = d.host();
        for (std::size_t i = 0; i < client.size(); ++i) {
            if (i) h.advance(step);
            const PointF at = d.form().ClientToWindow(client[i]);
            const float x = at.x, y = at.y;
            if (i == 0) h.touchDown(d.window(), 7, x, y);
            else if (i + 1 == client.size()) h.touchUp(d.window(), 7, x, y);
            else h.touchMove(d.window(), 7, x, y);
            plat::Application->ProcessMessages();
            if (afterPoint) afterPoint(i);
        }
        d.pump();
    }

    // What the user would notice changed: the label's echo, the panel's transform, the checks.
    static std::string visibleState(TForm1& f) {
        // Joined into one string so that a test can compare the whole state at once. The two check
        // boxes share a field, which stays unambiguous because each gives a single digit, 0 or 1.
        return f.Label1->Text() + "|" + std::to_string(f.Panel1->RotationAngle()) + "|" +
               std::to_string(f.Panel1->Scale()->X()) + "|" + std::to_string(f.CheckBox1->IsChecked()) +
               std::to_string(f.CheckBox2->IsChecked()) + "|" + std::to_string(f.ListBox1->ItemIndex()) + "|" +
               f.Edit1->Text();
    }
};

TEST_F(GestureWindowTest, ALeftStrokeShowsOneHelloWhereverItStarts) {
    struct Case {
        const char* name;
        host::StrokeTool tool;
        std::function<PointF(ShowcaseDriver&)> start;
        std::function<void(ShowcaseDriver&)> before;
    };
    const std::vector<Case> cases = {
        {"pen over empty window area", host::StrokeTool::Pen, [](ShowcaseDriver&) { return PointF{620, 200}; }, {}},
        {"right button over empty window area", host::StrokeTool::RightButton,
         [](ShowcaseDriver&) { return PointF{620, 400}; }, {}},
        {"finger over empty window area", host::StrokeTool::Finger, [](ShowcaseDriver&) { return PointF{630, 300}; },
         {}},
        {"pen over a sample button", host::StrokeTool::Pen,
         [](ShowcaseDriver& d) { return d.centreOf(*d.form().Button1); }, {}},
        {"right button over a check box", host::StrokeTool::RightButton,
         [](ShowcaseDriver& d) { return d.centreOf(*d.form().CheckBox1); }, {}},
        {"pen over the turned and zoomed panel", host::StrokeTool::Pen,
         [](ShowcaseDriver& d) { return d.centreOf(*d.form().CheckBox2); },
         [](ShowcaseDriver& d) {
             // These clicks run before the snapshot and before the start point is worked out, so
             // the changed panel is the expected state and the stroke begins where the check box
             // now lies.
             d.clickOn(*d.form().Button3);
             d.clickOn(*d.form().Button4);
         }},
        {"right button over a transform button", host::StrokeTool::RightButton,
         [](ShowcaseDriver& d) { return d.centreOf(*d.form().Button3); }, {}},
        {"pen over a transform button", host::StrokeTool::Pen,
         [](ShowcaseDriver& d) { return d.centreOf(*d.form().Button5); }, {}},
    };
    for (const Case& c : cases) {
        // A new driver for each case keeps the box count and the panel's transform from leaking
        // into the next one.
        ShowcaseDriver d;
        if (c.before) c.before(d);
        const std::string was = visibleState(d.form());
        stroke(d, c.tool, leftward(c.start(d)));
        // Comparing the whole list also catches a second box, which a search for the text would
        // miss. The unchanged state below shows that the control under the start point did not
        // take the stroke as a click.
        EXPECT_EQ(d.messages(), std::vector<std::string>{"Hello"}) << c.name;
        EXPECT_EQ(visibleState(d.form()), was) << c.name;
    }
}

TEST_F(GestureWindowTest, OtherStrokesShowNothing) {
    struct Case {
        const char* name;
        host::StrokeTool tool;
        std::vector<PointF> points;
    };
    // The cases fail to be a left stroke in different ways. A length of -200 runs from x 420 to
    // 620; 150 px left with a drop of 150 is a 45 degree slant; the flick heads the right way but
    // covers only 20 px; the finger moves 250 px down and not at all sideways.
    const std::vector<Case> cases = {
        {"left to right", host::StrokeTool::Pen, leftward({420, 400}, -200)},
        {"straight down", host::StrokeTool::RightButton, {{600, 100}, {600, 200}, {600, 300}}},
        {"steep diagonal", host::StrokeTool::Pen, leftward({620, 100}, 150, 12, 150)},
        {"a short flick", host::StrokeTool::RightButton, leftward({620, 300}, 20, 4)},
        {"a right click without movement", host::StrokeTool::RightButton, {{620, 300}, {620, 300}}},
        {"a tap of the pen", host::StrokeTool::Pen, {{620, 300}}},
        {"a finger pushed down the window", host::StrokeTool::Finger, leftward({620, 100}, 0, 12, 250)},
    };
    for (const Case& c : cases) {
        ShowcaseDriver d;
        stroke(d, c.tool, c.points);
        EXPECT_TRUE(d.messages().empty()) << c.name;
    }
    // The left button stays with the controls: dragging it leftwards is no gesture.
    ShowcaseDriver d;
    d.press(620, 300);
    // The same path a pen or the right button would draw, ending at x 420 where the button is
    // released, so the button is the only thing that differs.
    for (const PointF& p : leftward({620, 300})) d.move(p.x, p.y);
    d.release(420, 300);
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(GestureWindowTest, TheWindowGetsTheLeftStrokeWithItsStartPoint) {
    ShowcaseDriver d;
    d.form().OnGesture = recorder();
    const PointF start = d.centreOf(*d.form().Button1);
    // The 6 px drop and the 160 px run make the end differ from the start in both coordinates, so
    // the Location check below can tell which of the two is reported.
    stroke(d, host::StrokeTool::Pen, leftward(start, 160, 9, 6));
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].sender, &d.form());
    const plat::TGestureEventInfo& info = seen()[0].info;
    EXPECT_EQ(info.GestureID, plat::sgiLeft);
    EXPECT_EQ(info.Location, (plat::TPointF{start.x, start.y}));
    // The remaining fields belong to pans and stay at their empty values for a stroke.
    EXPECT_TRUE(info.Flags.empty());
    EXPECT_EQ(info.Angle, 0);
    EXPECT_EQ(info.InertiaVector, plat::TPointF{});
    EXPECT_EQ(info.Distance, 0);
    EXPECT_EQ(info.TapLocation, plat::TPointF{});
}

// The box is held open while the user clicks, types and draws on the window, then closed.
TEST_F(GestureWindowTest, WhileTheBoxIsOpenTheWindowTakesNoInputAndNothingIsKeptForLater) {
    ShowcaseDriver d;
    TForm1& f = d.form();
    host::HeadlessHost& h = d.host();
    const std::string was = visibleState(f);
    plat::TControl* focused = f.Focused();
    const PointF check = f.ClientToWindow(d.centreOf(*f.CheckBox1)), turn = f.ClientToWindow(d.centreOf(*f.Button3));
    std::vector<std::string> boxes;
    std::vector<host::WindowId> heard;
    bool played = false;
    h.setIdleHook([&] {
        const std::vector<host::WindowId> windows = h.windows();
        // The newest box is the one whose loop is waiting.
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            const host::WindowId w = *it;
            if (h.options(w).kind != host::WindowKind::Dialog || !h.isShown(w)) continue;
            if (std::find(heard.begin(), heard.end(), w) == heard.end()) {
                heard.push_back(w);
                boxes.push_back(h.options(w).accessibleText);
                EXPECT_EQ(h.options(w).title, "");
            }
            if (!played) {
                played = true;
                h.click(d.window(), check.x, check.y);
                h.click(d.window(), turn.x, turn.y);
                h.keyDown(d.window(), host::Key::Tab);
                h.keyDown(d.window(), host::Key::Space);
                h.typeText(d.window(), "x");
                std::vector<host::StrokePoint> again;
                for (PointF p : leftward({600, 300})) {
                    const PointF at = f.ClientToWindow(p);
                    again.push_back({at.x, at.y, 0.02 * again.size()});
                }
                h.stroke(d.window(), host::StrokeTool::Pen, again);
            } else {
                h.keyDown(w, host::Key::Enter);
            }
            return true;
        }
        return false;
    });
    stroke(d, host::StrokeTool::RightButton, leftward({620, 200}));
    EXPECT_EQ(boxes, std::vector<std::string>{"Hello"}) << "one box, and no other during or after it";
    EXPECT_EQ(visibleState(f), was);
    EXPECT_EQ(f.Focused(), focused);
    // The window takes input again at once.
    const bool checked = f.CheckBox1->IsChecked();
    d.clickOn(*f.CheckBox1);
    EXPECT_NE(f.CheckBox1->IsChecked(), checked);
}

// A compositor may give the window behind the box the keyboard when it is clicked, and the
// program cannot take it back: keys typed there are the box's, and the window has them again
// once the box is closed.
TEST_F(GestureWindowTest, KeysTypedWhereTheKeyboardWentWhileTheBoxIsOpenAreTheBoxs) {
    ShowcaseDriver d;
    TForm1& f = d.form();
    host::HeadlessHost& h = d.host();
    const std::string was = visibleState(f);
    plat::TControl* focused = f.Focused();
    int turns = 0;
    h.setIdleHook([&] {
        for (const host::WindowId w : h.windows()) {
            if (h.options(w).kind != host::WindowKind::Dialog || !h.isShown(w)) continue;
            if (turns++ == 0) {
                host::Event gained;
                gained.type = host::EventType::FocusGained;
                gained.window = w;
                h.inject(gained);
                gained.window = d.window();
                h.inject(gained);
                h.keyDown(d.window(), host::Key::Tab);
                h.typeText(d.window(), "x");
                h.keyDown(d.window(), host::Key::Enter);
            } else {
                ADD_FAILURE() << "Return typed at the window with the keyboard did not close the box";
                h.keyDown(w, host::Key::Enter);
            }
            return true;
        }
        return false;
    });
    stroke(d, host::StrokeTool::RightButton, leftward({620, 200}));
    ASSERT_EQ(turns, 1) << "no box was shown";
    EXPECT_EQ(visibleState(f), was) << "a key typed for the box reached the window";
    EXPECT_EQ(f.Focused(), focused);
    d.key(host::Key::Tab);
    EXPECT_NE(f.Focused(), focused) << "the window does not take keys after the box";
}

TEST_F(GestureWindowTest, APanOverTheListShowsHelloAtOnceAndForEveryLaterEvent) {
    ShowcaseDriver d;
    TForm1& f = d.form();
    f.Panel1->OnGesture = recorder();  // passed on: the panel leaves it unhandled
    const PointF c = d.centreOf(*f.ListBox1);
    std::vector<PointF> path;
    // Seven points 4 px apart, from 12 px above the list's centre to 12 px below it.
    for (int i = 0; i <= 6; ++i) path.push_back({c.x, c.y - 12 + 4.0f * static_cast<float>(i)});
    const std::string was = visibleState(f);
    std::vector<std::size_t> helloAfter;
    // Slow: 0.2 s a point, so the finger lifts at rest and nothing glides.
    fingerByPoint(d, path, 0.2, [&](std::size_t) { helloAfter.push_back(d.messages().size()); });
    // Down, then 4 px (still a touch), then the pan begins at 8 px and goes on.
    EXPECT_EQ(helloAfter, (std::vector<std::size_t>{0, 0, 1, 2, 3, 4, 5}));
    for (const std::string& m : d.messages()) EXPECT_EQ(m, "Hello");
    // Point 2 begins the pan, points 3 to 5 move it and point 6 ends it, which makes five events
    // for seven points.
    ASSERT_EQ(seen().size(), 5u);
    for (const Seen& s : seen()) {
        EXPECT_EQ(s.sender, f.Panel1);
        EXPECT_EQ(s.info.GestureID, plat::igiPan);
    }
    EXPECT_EQ(seen()[0].info.Flags, plat::TInteractiveGestureFlags{TInteractiveGestureFlag::gfBegin});
    // Distance counts from where the pan began and not from the touch down. It begins at -12 + 8 =
    // -4, so the third event at +4 reports 8 and the last at +12 reports 16.
    EXPECT_EQ(seen()[0].info.Location, (plat::TPointF{c.x, c.y - 4}));
    EXPECT_EQ(seen()[0].info.Distance, 0);
    EXPECT_TRUE(seen()[2].info.Flags.empty());
    EXPECT_EQ(seen()[2].info.Location, (plat::TPointF{c.x, c.y + 4}));
    EXPECT_EQ(seen()[2].info.Distance, 8);
    EXPECT_EQ(seen()[4].info.Flags, plat::TInteractiveGestureFlags{TInteractiveGestureFlag::gfEnd});
    EXPECT_EQ(seen()[4].info.Distance, 16);
    EXPECT_EQ(seen()[4].info.InertiaVector, plat::TPointF{});
    EXPECT_EQ(visibleState(f), was) << "a pan selects no row";
}

TEST_F(GestureWindowTest, ATapOnTheListStillSelectsTheRow) {
    ShowcaseDriver d;
    TForm1& f = d.form();
    const PointF row = d.centreOf(*f.ListBoxItem5);
    // The finger strays about 2 px, less than the 4 px that still count as a touch in the pan
    // test, so this stays a tap.
    fingerByPoint(d, {row, {row.x + 2, row.y + 1}, {row.x + 2, row.y + 1}});
    EXPECT_EQ(f.ListBox1->ItemIndex(), 1);
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(GestureWindowTest, AFlickedPanGlidesOnAfterTheFingerLifts) {
    ShowcaseDriver d;
    TForm1& f = d.form();
    f.Panel1->OnGesture = recorder();
    const PointF c = d.centreOf(*f.ListBox1);
    // 10 px a frame sideways: 600 px a second at the lift.
    std::vector<PointF> path;
    // Six points from 25 px left of the centre to 25 px right of it. The first move already covers
    // 10 px and begins the pan.
    for (int i = 0; i <= 5; ++i) path.push_back({c.x - 25 + 10.0f * static_cast<float>(i), c.y});
    fingerByPoint(d, path);
    // Four events with the finger down, at least one gliding and the end. Being an ASSERT, it also
    // keeps the indexing below inside the list.
    ASSERT_GE(seen().size(), 6u);
    std::size_t lifted = 4;  // begin and three moves while the finger is down
    // Stops before the last event, which carries the end flag and is checked on its own. The first
    // round compares its location with the last move of the finger, so a glide that jumped back
    // would fail.
    for (std::size_t i = lifted; i + 1 < seen().size(); ++i) {
        EXPECT_EQ(seen()[i].info.Flags, plat::TInteractiveGestureFlags{TInteractiveGestureFlag::gfInertia}) << i;
        EXPECT_GT(seen()[i].info.InertiaVector.X, 500) << i;
        EXPECT_EQ(seen()[i].info.InertiaVector.Y, 0) << i;
        EXPECT_GE(seen()[i].info.Location.X, seen()[i - 1].info.Location.X) << "glides the way it was flicked";
    }
    EXPECT_EQ(seen().back().info.Flags, plat::TInteractiveGestureFlags{TInteractiveGestureFlag::gfEnd});
    EXPECT_GT(seen().back().info.Location.X, path.back().x + 20) << "it came to rest further on";
    EXPECT_EQ(d.messages().size(), seen().size()) << "every pan event reached the window";
}

TEST_F(GestureWindowTest, ATouchElsewhereMakesNoPanButCanBeALeftStroke) {
    ShowcaseDriver d;
    d.form().Panel1->OnGesture = recorder();
    const PointF label = d.centreOf(*d.form().Label1);
    std::vector<PointF> down;
    // 80 px straight down, far more than starts a pan on the list, so the place of the touch is
    // what prevents one here.
    for (int i = 0; i <= 8; ++i) down.push_back({label.x, label.y + 10.0f * static_cast<float>(i)});
    fingerByPoint(d, down);
    EXPECT_TRUE(seen().empty());
    EXPECT_TRUE(d.messages().empty());
    fingerByPoint(d, leftward(label, 150, 10));
    EXPECT_TRUE(seen().empty()) << "a left stroke is no pan event";
    EXPECT_EQ(d.messages(), std::vector<std::string>{"Hello"});
}

// A pan whose events all wait in the queue: the first opens the box, the rest arrive while it
// is open and are not delivered afterwards; the next pan is heard again.
TEST_F(GestureWindowTest, PanEventsArrivingWhileTheBoxIsOpenAreNotDeliveredLater) {
    ShowcaseDriver d;
    const PointF c = d.centreOf(*d.form().ListBox1);
    std::vector<PointF> path;
    for (int i = 0; i <= 8; ++i) path.push_back({c.x, c.y - 20 + 5.0f * static_cast<float>(i)});
    // 40 px in 2 s is 20 px a second. All nine points are queued before the loop runs, so the
    // later ones are waiting when the first pan event opens its box.
    stroke(d, host::StrokeTool::Finger, path, 2.0);
    EXPECT_EQ(d.messages().size(), 1u);
    // At 5 px a point the second point already begins the pan, points 2 to 7 move it and the last
    // ends it: 8 events, added to the one box from before.
    fingerByPoint(d, path, 0.2);
    EXPECT_EQ(d.messages().size(), 1u + 8u) << "begin, six moves and the end of the second pan";
}

}  // namespace
}  // namespace showcase::testing
