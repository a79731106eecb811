// The extremes a user can reach at the real window, one row each: every row must keep the
// window's rules, leave it answering the next click as usual, and end as a user expects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ShowcaseDriver.h"
#include "ShowcaseInvariants.h"
#include "plat/graphics/Text.h"
#include "plat/runtime/TApplication.h"

namespace {

using showcase::testing::ShowcaseDriver;
namespace host = plat::host;

void settle(ShowcaseDriver& d) { d.pump(); }

// Many wheel turns over the panel, delivered together as a fast wheel would send them.
void wheelPanel(ShowcaseDriver& d, int turns, int delta) {
    const plat::gfx::PointF p = d.form().Panel1->LocalToAbsolute({5, 5});
    d.host().mouseMove(d.window(), p.x, p.y);
    for (int i = 0; i < turns; ++i) d.host().wheel(d.window(), p.x, p.y, delta);
    settle(d);
}

// Clicks queued faster than frames are drawn, as a user hammering a button does.
void clickTimes(ShowcaseDriver& d, const plat::TControl& c, int times) {
    const plat::gfx::PointF p = c.LocalToAbsolute({c.Width() / 2, c.Height() / 2});
    for (int i = 0; i < times; ++i) d.host().click(d.window(), p.x, p.y);
    settle(d);
}

// What the message boxes said, newest last, as the rows below answered them.
std::vector<std::string>& boxesSeen() {
    static std::vector<std::string> said;
    return said;
}

// Answers every box with Enter as the driver does, the newest first (its loop is the one
// waiting), noting what each said; the first time a box is open, `meanwhile` acts on the
// window instead and the box is answered after.
void answerBoxes(ShowcaseDriver& d, std::function<void(host::WindowId box)> meanwhile) {
    boxesSeen().clear();
    host::HeadlessHost& h = d.host();
    h.setIdleHook([&h, meanwhile = std::move(meanwhile), heard = std::vector<host::WindowId>{}]() mutable {
        const std::vector<host::WindowId> windows = h.windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (h.options(*it).kind != host::WindowKind::Dialog || !h.isShown(*it)) continue;
            if (std::find(heard.begin(), heard.end(), *it) == heard.end()) {
                heard.push_back(*it);
                boxesSeen().push_back(h.options(*it).accessibleText);
            }
            if (meanwhile) {
                const auto act = std::exchange(meanwhile, nullptr);
                act(*it);
                if (h.pendingEvents()) return true;
            }
            h.keyDown(*it, host::Key::Enter);
            return true;
        }
        return false;
    });
}

bool anyBoxShown(ShowcaseDriver& d) {
    for (host::WindowId w : d.host().windows())
        if (d.host().options(w).kind == host::WindowKind::Dialog && d.host().isShown(w)) return true;
    return false;
}

// A right-button stroke from right to left across the window's empty middle: "Hello".
void strokeHello(ShowcaseDriver& d) {
    std::vector<host::StrokePoint> points;
    for (int i = 0; i < 12; ++i) {
        const plat::gfx::PointF at = d.form().ClientToWindow({620.0f - 200.0f * static_cast<float>(i) / 11, 200});
        points.push_back({at.x, at.y, 0.3 * i / 11});
    }
    d.host().stroke(d.window(), host::StrokeTool::RightButton, points);
    settle(d);
}

struct Extreme {
    const char* name;
    std::function<void(ShowcaseDriver&)> act;
    std::function<void(ShowcaseDriver&)> expect;
    bool closes = false;
};

TEST(Extremes, EachKeepsTheWindowAnsweringAndEndsAsAUserExpects) {
    const Extreme extremes[] = {
        {"three thousand zoom steps in by the wheel, then out until the panel leaves the pointer",
         [](ShowcaseDriver& d) {
             wheelPanel(d, 3000, 120);
             EXPECT_GT(d.form().Panel1->Scale()->X(), 250.0f);
             wheelPanel(d, 6000, -120);
         },
         [](ShowcaseDriver& d) {
             // Shrunk past the pointer, the panel takes no more turns of the wheel.
             EXPECT_GT(d.form().Panel1->Scale()->X(), 0.0f);
             EXPECT_LT(d.form().Panel1->Scale()->X(), 50.0f);
         }},
        {"two thousand turns each way by the turn buttons",
         [](ShowcaseDriver& d) {
             clickTimes(d, *d.form().Button3, 2000);
             EXPECT_EQ(d.form().Panel1->RotationAngle(), 20000.0f);
             clickTimes(d, *d.form().Button2, 2000);
         },
         [](ShowcaseDriver& d) { EXPECT_EQ(d.form().Panel1->RotationAngle(), 0.0f); }},
        {"the window at one pixel, then very large, then back",
         [](ShowcaseDriver& d) {
             d.host().resize(d.window(), 1, 1);
             settle(d);
             d.host().resize(d.window(), 8000, 6000);
             settle(d);
             d.host().resize(d.window(), 900, 700);
             settle(d);
         },
         [](ShowcaseDriver& d) {
             int w = 0, h = 0;
             d.host().clientSize(d.window(), w, h);
             EXPECT_EQ(w, 900);
             EXPECT_EQ(h, 700);
         }},
        {"a window wider and taller than any frame",
         [](ShowcaseDriver& d) {
             d.host().resize(d.window(), 40000, 3);
             settle(d);
             d.host().resize(d.window(), 3, 40000);
             settle(d);
             d.host().resize(d.window(), 20000, 20);
             settle(d);
             EXPECT_EQ(d.form().Width(), 20000.0f) << "the window keeps the size it was given";
             d.host().resize(d.window(), 900, 700);
             settle(d);
         },
         [](ShowcaseDriver& d) { EXPECT_TRUE(d.messages().empty()) << d.messages().front(); }},
        {"a thumb dragged out of the window and back",
         [](ShowcaseDriver& d) {
             const plat::TTrackBar& bar = *d.form().TrackBar1;
             const plat::gfx::PointF start = bar.LocalToAbsolute({2, bar.Height() / 2});
             const plat::gfx::PointF end = bar.LocalToAbsolute({bar.Width() * 0.75f, bar.Height() / 2});
             d.host().mouseMove(d.window(), start.x, start.y);
             d.host().mouseDown(d.window(), start.x, start.y);
             d.host().mouseMove(d.window(), -300, -300, host::kLeftButton);
             d.host().mouseMove(d.window(), 5000, start.y, host::kLeftButton);
             d.host().mouseMove(d.window(), end.x, end.y, host::kLeftButton);
             d.host().mouseUp(d.window(), end.x, end.y);
             settle(d);
         },
         [](ShowcaseDriver& d) {
             const plat::TTrackBar& bar = *d.form().TrackBar1;
             EXPECT_GT(bar.Value(), bar.Min() + (bar.Max() - bar.Min()) * 0.5f) << "the thumb follows the pointer back";
             EXPECT_LT(bar.Value(), bar.Max());
         }},
        {"an arrow key held down on the track bar",
         [](ShowcaseDriver& d) {
             d.clickOn(*d.form().TrackBar1);
             d.host().keyDown(d.window(), host::Key::Right);
             for (int i = 0; i < 2000; ++i) d.host().keyDown(d.window(), host::Key::Right, 0, true);
             d.host().keyUp(d.window(), host::Key::Right);
             settle(d);
         },
         [](ShowcaseDriver& d) { EXPECT_EQ(d.form().TrackBar1->Value(), d.form().TrackBar1->Max()); }},
        {"backspace held down in the edit box",
         [](ShowcaseDriver& d) {
             d.clickOn(*d.form().Edit1);
             d.type(std::string(300, 'k'));
             d.host().keyDown(d.window(), host::Key::Backspace);
             for (int i = 0; i < 1000; ++i) d.host().keyDown(d.window(), host::Key::Backspace, 0, true);
             d.host().keyUp(d.window(), host::Key::Backspace);
             settle(d);
         },
         [](ShowcaseDriver& d) {
             EXPECT_EQ(d.form().Edit1->Text(), "");
             EXPECT_EQ(d.form().Label1->Text(), "");
         }},
        {"a megabyte pasted into the edit box, then typed at",
         [](ShowcaseDriver& d) {
             d.clickOn(*d.form().Edit1);
             d.host().setClipboardText(std::string(std::size_t{1} << 20, 'w'));
             d.key(host::Key::A, host::kControl);
             d.key(host::Key::V, host::kControl);
             const std::size_t before = plat::gfx::textCacheStats().bytesLaidOut;
             d.type("ok");
             d.key(host::Key::Home);
             d.type("<");
             EXPECT_LT(plat::gfx::textCacheStats().bytesLaidOut - before, std::size_t{16} << 10)
                 << "three keystrokes laid out the megabyte";
         },
         [](ShowcaseDriver& d) {
             const std::string expected = "<" + std::string(std::size_t{1} << 20, 'w') + "ok";
             EXPECT_TRUE(d.form().Edit1->Text() == expected);
             EXPECT_TRUE(d.form().Label1->Text() == expected);
             EXPECT_EQ(d.form().Edit1->CaretPosition(), 1u);
         }},
        {"a style switch while a button's transition runs",
         [](ShowcaseDriver& d) {
             // A click leaves the button's press and hover transitions running.
             const plat::gfx::PointF b = d.form().Button1->LocalToAbsolute({10, 10});
             d.host().click(d.window(), b.x, b.y);
             plat::Application->ProcessMessages();
             d.host().advance(0.01);
             plat::Application->ProcessMessages();
             ASSERT_TRUE(plat::Application->Animations().hasRunning());
             clickTimes(d, *d.form().RadioButton6, 1);
         },
         [](ShowcaseDriver& d) { EXPECT_EQ(d.form().StyleBook(), d.form().StyleBook3); }},
        {"a style switch while the drop-down is open",
         [](ShowcaseDriver& d) {
             d.clickOn(*d.form().ComboBox1);
             ASSERT_TRUE(d.form().ComboBox1->IsDroppedDown());
             d.clickOn(*d.form().RadioButton4);
             if (d.form().StyleBook() != d.form().StyleBook1) d.clickOn(*d.form().RadioButton4);
         },
         [](ShowcaseDriver& d) {
             EXPECT_FALSE(d.form().ComboBox1->IsDroppedDown());
             EXPECT_EQ(d.form().StyleBook(), d.form().StyleBook1);
         }},
        {"the window closed with the drop-down open",
         [](ShowcaseDriver& d) {
             d.clickOn(*d.form().ComboBox1);
             ASSERT_TRUE(d.form().ComboBox1->IsDroppedDown());
             d.host().requestClose(d.window());
             plat::Application->ProcessMessages();
         },
         [](ShowcaseDriver&) { EXPECT_TRUE(plat::Application->Terminated()); }, true},
        // As on a desktop, the window behind a box open on it does not close: the request is
        // refused, not kept for later; once the box is answered, the next one closes it.
        {"the window closed with a message box open",
         [](ShowcaseDriver& d) {
             answerBoxes(d, [&d](host::WindowId) { d.host().requestClose(d.window()); });
             strokeHello(d);
             EXPECT_EQ(boxesSeen(), std::vector<std::string>{"Hello"});
             EXPECT_FALSE(plat::Application->Terminated()) << "closed from behind its box";
             EXPECT_FALSE(anyBoxShown(d));
             d.clickOn(*d.form().Button1);
             EXPECT_EQ(d.form().Label1->Text(), "Hello World!") << "the window answers once the box is";
             d.host().requestClose(d.window());
             plat::Application->ProcessMessages();
         },
         [](ShowcaseDriver&) {
             EXPECT_TRUE(plat::Application->Terminated());
             EXPECT_EQ(boxesSeen().size(), 1u) << "no box for the close";
         },
         true},
        // A signal or the session ending is no window's close: the box does not hold it up.
        {"the program asked to end with a message box open",
         [](ShowcaseDriver& d) {
             answerBoxes(d, [&d](host::WindowId) { d.host().requestQuit(); });
             strokeHello(d);
         },
         [](ShowcaseDriver& d) {
             EXPECT_TRUE(plat::Application->Terminated());
             EXPECT_EQ(boxesSeen(), std::vector<std::string>{"Hello"});
             EXPECT_FALSE(anyBoxShown(d)) << "the box went with the request";
             EXPECT_FALSE(plat::Application->InModalBox());
         },
         true},
        // The window is resized while the "Hello" box is open; a resize handler throws. Its
        // report opens over the first box and is answered first; the layout is finished.
        {"a handler's exception while a message box is already open",
         [](ShowcaseDriver& d) {
             d.form().Panel2->OnResize =
                 plat::TNotifyEvent(nullptr, [](plat::TObject*, plat::TObject*) { throw std::runtime_error("no room"); });
             answerBoxes(d, [&d](host::WindowId) { d.host().resize(d.window(), 800, 600); });
             strokeHello(d);
             d.form().Panel2->OnResize = {};
         },
         [](ShowcaseDriver& d) {
             EXPECT_EQ(boxesSeen(), (std::vector<std::string>{"Hello", "no room"}));
             EXPECT_FALSE(anyBoxShown(d));
             EXPECT_FALSE(plat::Application->InModalBox());
             const plat::TControl& bar = *d.form().StatusBar1;
             EXPECT_EQ(d.form().Panel2->Width(), 800.0f);
             EXPECT_EQ(bar.Width(), 800.0f) << "the controls after the handler are laid out too";
             EXPECT_EQ(bar.Position()->Y() + bar.Height(), 600.0f - d.menuHeight());
             // The window's checks read the boxes the driver answered; the row answered these itself.
         }},
        // The press that begins a stroke (by pen, finger or right button alike) closes the
        // list before the box opens, and the window takes no input while a box is open:
        // a list and a box are never open together.
        {"a message box opened while the drop-down is open",
         [](ShowcaseDriver& d) {
             d.clickOn(*d.form().ComboBox1);
             ASSERT_TRUE(d.form().ComboBox1->IsDroppedDown());
             answerBoxes(d, {});
             strokeHello(d);
         },
         [](ShowcaseDriver& d) {
             EXPECT_EQ(boxesSeen(), std::vector<std::string>{"Hello"});
             EXPECT_FALSE(anyBoxShown(d));
             EXPECT_FALSE(d.form().ComboBox1->IsDroppedDown()) << "the stroke outside the list closes it";
             d.clickOn(*d.form().ComboBox1);
             EXPECT_TRUE(d.form().ComboBox1->IsDroppedDown()) << "and the list opens again";
             d.clickOn(*d.form().ComboBox1);
         }},
    };
    for (const Extreme& e : extremes) {
        SCOPED_TRACE(e.name);
        ShowcaseDriver driver;
        e.act(driver);
        e.expect(driver);
        EXPECT_EQ(fuzzing::checkShowcase(driver), "");
        if (e.closes) continue;
        driver.clickOn(*driver.form().Button1);
        EXPECT_EQ(driver.form().Label1->Text(), "Hello World!") << "the window still answers a click";
    }
}

}  // namespace
