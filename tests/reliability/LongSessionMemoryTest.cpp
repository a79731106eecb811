// Memory over a long session at the real window: once the window has met what a user does
// to it, doing more of the same must not make it hold more. Asserted on the heap's bytes in
// use and on what the kept text layouts report, never on time.

#include <gtest/gtest.h>
#include <malloc.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ShowcaseDriver.h"
#include "UserSession.h"
#include "plat/runtime/TApplication.h"

namespace {

using showcase::testing::ShowcaseDriver;

// Bytes handed out and not yet freed: from the heap's arenas, and in blocks of their own.
std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// An instrumented build's allocator keeps its own books, which the C library's figures miss:
// there the tests still play their sessions and check what the window shows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapFiguresMeanSomething = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kHeapFiguresMeanSomething = false;
#else
constexpr bool kHeapFiguresMeanSomething = true;
#endif
#else
constexpr bool kHeapFiguresMeanSomething = true;
#endif

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Plays `steps` actions of a seeded random user at 640 x 480, letting go of what the headless
// host records for tests (presented rectangles, the boxes seen) as a long session must.
void playRandomUser(fuzzing::UserSession& session, std::mt19937& random, int steps) {
    ShowcaseDriver& d = session.driver();
    std::vector<std::uint8_t> bytes(4096);
    while (steps > 0 && !plat::Application->Terminated()) {
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        fuzzing::ByteStream stream(bytes);
        for (; steps > 0 && !stream.empty() && !plat::Application->Terminated(); --steps) {
            session.step(stream);
            d.host().takePresentedRects(d.window());
            d.forgetMessages();
        }
    }
}

TEST(LongSessionMemory, MoreOfARandomUserMakesTheWindowHoldNoMore) {
    if (!kHeapFiguresMeanSomething) GTEST_SKIP() << "the heap's figures are the sanitizer's";
    for (const bool typing : {false, true}) {
        SCOPED_TRACE(typing ? "with typing" : "without typing");
        fuzzing::UserSession session({.typing = typing, .resizing = false});
        std::mt19937 random(7);
        // The first stretch meets every style, zoom and box the window has: what is kept
        // for them is kept from here on.
        playRandomUser(session, random, 12000);
        ASSERT_FALSE(plat::Application->Terminated());
        const std::size_t before = heapInUse();
        playRandomUser(session, random, 24000);
        const std::size_t after = heapInUse();
        EXPECT_LT(after, before + 2 * kMiB) << "in use after the first stretch " << before / 1024 << " KiB, after "
                                            << "twice as much again " << after / 1024 << " KiB";
        EXPECT_EQ(session.check(), "");
    }
}

// The wheel turned over the panel, a notch at a time, until it is drawn `times` as large,
// and back to its own size; each notch drawn. The pointer stays on the panel's margin by its
// top-left corner, which zooming leaves in place.
void wheelPanelTo(ShowcaseDriver& d, float scale) {
    plat::TControl& panel = *d.form().Panel1;
    const int delta = panel.Scale()->X() < scale ? 120 : -120;
    for (int notch = 0; notch < 400 && std::abs(panel.Scale()->X() - scale) > 0.05f; ++notch) {
        const plat::gfx::PointF margin = panel.LocalToAbsolute({4, 4});
        const plat::gfx::PointF client = d.form().WindowToClient(margin);
        d.wheel(client.x, client.y, delta);
        d.host().takePresentedRects(d.window());
    }
}

// Zooming the panel far in and back out by the wheel: what the window holds afterwards is
// about what it held before, however far the zoom went; the glyphs of large text are not
// kept as images at every size they were drawn.
TEST(LongSessionMemory, ZoomingThePanelFarInAndBackLeavesNothingBehind) {
    struct Case {
        const char* name;
        float scale;
        std::size_t mostKept;
    };
    const Case cases[] = {
        {"to twice its size", 2, 1 * kMiB},
        {"to eight and a half times", 8.5f, 1 * kMiB},
        {"to twenty-one times", 21, 1 * kMiB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowcaseDriver d;
        const std::string label = d.form().Label1->Text();
        // A first small zoom meets the styles and layouts zooming needs at all.
        wheelPanelTo(d, 1.2f);
        wheelPanelTo(d, 1);
        const std::size_t before = heapInUse();
        wheelPanelTo(d, c.scale);
        EXPECT_NEAR(d.form().Panel1->Scale()->X(), c.scale, 0.05f) << "the wheel zoomed the panel";
        wheelPanelTo(d, 1);
        ASSERT_NEAR(d.form().Panel1->Scale()->X(), 1, 0.05f) << "and back";
        const std::size_t after = heapInUse();
        if (kHeapFiguresMeanSomething) {
            EXPECT_LT(after, before + c.mostKept)
                << "in use before the zoom " << before / 1024 << " KiB, after it " << after / 1024 << " KiB";
        }
        EXPECT_EQ(d.form().Label1->Text(), label) << "the wheel over the panel's margin clicked nothing";
    }
}

// A user typing a paragraph into the edit box, key after key: the box and the label show
// every version of the text once, and none of the old ones need to stay kept.
TEST(LongSessionMemory, TypingAParagraphKeepsNoOldVersionsOfIt) {
    ShowcaseDriver d;
    d.clickOn(*d.form().Edit1);
    const std::string was = d.form().Edit1->Text();
    const std::string sentence = "the quick brown fox jumps over the lazy dog ";
    std::string typed;
    auto typeKeys = [&](std::size_t keys) {
        for (std::size_t i = 0; i < keys; ++i) {
            const std::string key(1, sentence[typed.size() % sentence.size()]);
            d.type(key);
            typed += key;
            d.host().takePresentedRects(d.window());
        }
    };
    typeKeys(300);
    const std::size_t before = heapInUse();
    typeKeys(600);
    const std::size_t after = heapInUse();
    EXPECT_EQ(d.form().Edit1->Text(), was + typed) << "every key reached the box";
    EXPECT_EQ(d.form().Label1->Text(), was + typed) << "the label echoes the box";
    if (kHeapFiguresMeanSomething) {
        EXPECT_LT(after, before + 2 * kMiB)
            << "in use after 300 keys " << before / 1024 << " KiB, after 900 " << after / 1024 << " KiB";
    }
}

// A pointer, pen or finger held down and moved for minutes: the window keeps what deciding
// the gesture needs, not every point, and still decides it as for a short one.
TEST(LongSessionMemory, AGestureHeldDownForLongHoldsFewOfItsPoints) {
    namespace host = plat::host;
    enum class Tool { RightButton, Pen, FingerOnTheList };
    struct Case {
        const char* name;
        Tool tool;
        int moves;
    };
    const Case cases[] = {
        {"a right-button stroke drawn very slowly", Tool::RightButton, 100000},
        {"a pen stroke drawn very slowly", Tool::Pen, 100000},
        {"a finger panning the list up and down for long", Tool::FingerOnTheList, 60000},
    };
    static std::size_t pans = 0;
    static plat::TGestureEventInfo lastPan;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pans = 0;
        ShowcaseDriver d;
        host::HeadlessHost& h = d.host();
        const host::WindowId w = d.window();
        // Strokes run leftwards across the empty middle of the window: "Hello". A pan over
        // the list would show a box for each of its events; a handler of the test's counts them.
        plat::gfx::PointF from = d.form().ClientToWindow({620, 200});
        if (c.tool == Tool::FingerOnTheList) {
            const plat::gfx::PointF centre = d.centreOf(*d.form().ListBox1);
            from = d.form().ClientToWindow(centre);
            d.form().OnGesture = plat::TGestureEvent(
                nullptr, [](plat::TObject*, plat::TObject*, const plat::TGestureEventInfo& info, bool&) {
                    ++pans;
                    lastPan = info;
                });
        }
        auto at = [&](int i) -> plat::gfx::PointF {
            const float u = static_cast<float>(i) / static_cast<float>(c.moves);
            if (c.tool == Tool::FingerOnTheList) return {from.x, from.y + ((i / 4) % 2 ? 12.0f : -12.0f) * (i % 4) / 4};
            return {from.x - 200 * u, from.y};
        };
        auto down = [&](plat::gfx::PointF p) {
            if (c.tool == Tool::RightButton) {
                h.mouseMove(w, p.x, p.y);
                h.mouseDown(w, p.x, p.y, host::MouseButton::Right);
            } else if (c.tool == Tool::Pen) {
                h.penDown(w, 1, p.x, p.y);
            } else {
                h.touchDown(w, 1, p.x, p.y);
            }
        };
        auto move = [&](plat::gfx::PointF p) {
            if (c.tool == Tool::RightButton) h.mouseMove(w, p.x, p.y, host::kRightButton);
            else if (c.tool == Tool::Pen) h.penMove(w, 1, p.x, p.y);
            else h.touchMove(w, 1, p.x, p.y);
        };
        auto up = [&](plat::gfx::PointF p) {
            if (c.tool == Tool::RightButton) h.mouseUp(w, p.x, p.y, host::MouseButton::Right);
            else if (c.tool == Tool::Pen) h.penUp(w, 1, p.x, p.y);
            else h.touchUp(w, 1, p.x, p.y);
        };
        auto moveThrough = [&](int first, int last) {
            for (int i = first; i < last; ++i) {
                h.advance(0.001);
                move(at(i));
                if (i % 500 == 0) plat::Application->ProcessMessages();
            }
            plat::Application->ProcessMessages();
        };
        // The pictures the window keeps of the looks it hovers over have a budget of their
        // own; what is counted here is what the gesture holds.
        const auto heldBesidesPictures = [&] { return heapInUse() - d.form().Pictures().bytesKept(); };
        down(from);
        moveThrough(1, 2000);
        const std::size_t before = heldBesidesPictures();
        moveThrough(2000, c.moves);
        const std::size_t held = heldBesidesPictures();
        if (kHeapFiguresMeanSomething) {
            EXPECT_LT(held, before + 512 * 1024) << "in use after 2000 points " << before / 1024 << " KiB, after "
                                                  << c.moves << " " << held / 1024 << " KiB";
        }
        up(at(c.moves));
        d.pump();
        if (c.tool == Tool::FingerOnTheList) {
            EXPECT_GT(pans, static_cast<std::size_t>(c.moves) * 9 / 10) << "every move of the pan was heard";
            EXPECT_EQ(lastPan.Flags, plat::TInteractiveGestureFlags{plat::TInteractiveGestureFlag::gfEnd});
        } else {
            EXPECT_EQ(d.messages(), std::vector<std::string>{"Hello"}) << "the long stroke is still a stroke to the left";
        }
    }
}

// Going idle after work, the loop gives the heap's free pages back, at most every few
// seconds, and not again while nothing happens.
TEST(LongSessionMemory, TheLoopGivesTheHeapBackWhenItGoesIdleAfterWork) {
    ShowcaseDriver d;
    auto& app = *plat::Application;
    auto idle = [&] { EXPECT_FALSE(app.HandleMessage()) << "nothing was left to do"; };
    const int before = app.HeapTrims();
    struct Step {
        const char* what;
        double wait;   // seconds on the host's clock before going idle
        bool typing;   // whether the user typed first
        int trims;     // trims since the start, after going idle
    };
    const Step steps[] = {
        {"typing, then idle a while", 3, true, 1},
        {"typing again, idle at once: too soon", 0, true, 1},
        {"idle a while later: what was typed since", 3, false, 2},
        {"idle again, nothing done since", 3, false, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.typing) {
            d.clickOn(*d.form().Edit1);
            d.type("some words");
        }
        d.host().advance(s.wait);
        idle();
        EXPECT_EQ(app.HeapTrims() - before, s.trims);
    }
}

}  // namespace
