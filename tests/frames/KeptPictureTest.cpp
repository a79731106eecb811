// Parts of looks painted through kept pictures: the window shows, frame for frame, what it
// shows when everything is drawn anew, whatever the user does, in every look and at every
// display scale; and buttons of one look and size share their pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "FrameImage.h"
#include "Looks.h"
#include "ShowcaseDriver.h"
#include "UserSession.h"
#include "plat/controls/TCustomButton.h"
#include "plat/styles/TRectangle.h"
#include "plat/runtime/TApplication.h"

namespace showcase::testing {
namespace {

std::uint64_t digestOf(const ShowcaseDriver& driver) {
    const Image frame = toImage(driver.host().frame(driver.window()));
    std::uint64_t h = 1469598103934665603ull ^ (static_cast<std::uint64_t>(frame.width) << 32 | frame.height);
    for (std::uint32_t p : frame.argb) h = (h ^ p) * 1099511628211ull;
    return h;
}

// At the same moment: a running animation stays where it is.
void repaintWhole(ShowcaseDriver& driver) {
    driver.mainForm().InvalidateRect({-10, -10, 1e5f, 1e5f});
    plat::Application->ProcessMessages();
}

// Each step's frame as shown, then the whole window painted again (through the pictures,
// when they are kept, almost every part is pasted).
struct Frames {
    std::vector<std::string> steps;
    std::vector<std::uint64_t> shown, again;
    std::uint64_t pastes = 0;
};

void takeFrames(ShowcaseDriver& driver, const std::string& step, Frames& out) {
    out.steps.push_back(step);
    out.shown.push_back(digestOf(driver));
    repaintWhole(driver);
    out.again.push_back(digestOf(driver));
}

void expectSameFrames(const Frames& kept, const Frames& drawn) {
    ASSERT_EQ(kept.steps, drawn.steps) << "the two runs took the same steps";
    for (std::size_t i = 0; i < kept.steps.size(); ++i) {
        ASSERT_EQ(kept.shown[i], drawn.shown[i]) << "the frame shown after step " << i << ": " << kept.steps[i];
        ASSERT_EQ(kept.again[i], drawn.again[i]) << "the window painted again after step " << i << ": " << kept.steps[i];
    }
    EXPECT_GT(kept.pastes, 0u) << "pictures were pasted at all";
    EXPECT_EQ(drawn.pastes, 0u);
}

Frames randomSession(std::uint32_t seed, bool keep) {
    Frames out;
    fuzzing::UserSession session;
    session.driver().mainForm().SetKeepsPictures(keep);
    const std::uint64_t pastedBefore = session.driver().mainForm().Pictures().pastes();
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(1200);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    fuzzing::ByteStream stream(bytes);
    while (!stream.empty() && !plat::Application->Terminated())
        takeFrames(session.driver(), session.step(stream), out);
    out.pastes = session.driver().mainForm().Pictures().pastes() - pastedBefore;
    return out;
}

TEST(KeptPictures, RandomSessionsShowTheFramesOfDrawingAnew) {
    for (std::uint32_t seed : {21u, 22u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        expectSameFrames(randomSession(seed, true), randomSession(seed, false));
    }
}

// Hovering, pressing and focusing controls, checking a box, choosing a row, turning the
// panel and typing, in each look.
Frames scriptedSession(double scale, bool keep) {
    Frames out;
    ShowcaseDriver d(scale);
    TForm1& f = d.form();
    f.SetKeepsPictures(keep);
    const std::uint64_t pastedBefore = f.Pictures().pastes();
    for (const Look& look : kEveryLook) {
        const std::string in = std::string(" in ") + look.name;
        d.clickOn(*(f.*look.button));
        takeFrames(d, "switched" + in, out);
        const plat::gfx::PointF b = d.centreOf(*f.Button1);
        d.move(b.x, b.y);
        takeFrames(d, "hovering Button1" + in, out);
        d.press(b.x, b.y);
        takeFrames(d, "pressing Button1" + in, out);
        d.release(b.x, b.y);
        d.key(plat::host::Key::Tab);
        takeFrames(d, "Tab" + in, out);
        d.clickOn(*f.CheckBox1);
        d.clickOn(*f.ListBoxItem2);
        takeFrames(d, "a box checked and a row chosen" + in, out);
        d.clickOn(*f.Button3);
        takeFrames(d, "the panel turned" + in, out);
        d.clickOn(*f.Button2);
        takeFrames(d, "and turned back" + in, out);
        d.clickOn(*f.Edit1);
        d.type("kept");
        takeFrames(d, "typing" + in, out);
    }
    out.pastes = f.Pictures().pastes() - pastedBefore;
    return out;
}

TEST(KeptPictures, EveryLookAtEveryScaleShowsTheFramesOfDrawingAnew) {
    for (double scale : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE("at " + std::to_string(scale));
        expectSameFrames(scriptedSession(scale, true), scriptedSession(scale, false));
    }
}

// Three hundred buttons of one size over a plain backdrop: they wear one look, so a few
// pictures serve them all, and a frame like the last keeps nothing new. (Over a backdrop
// that changes from place to place, each button keeps its own.)
TEST(KeptPictures, ButtonsOfOneLookAndSizeShareTheirPictures) {
    for (const Look& look : kEveryLook) {
        SCOPED_TRACE(look.name);
        ShowcaseDriver d;
        TForm1& f = d.form();
        d.clickOn(*(f.*look.button));
        auto* holder = new plat::TRectangle(&f);
        holder->SetParent(&f);
        holder->SetBounds(0, 0, 640, 400);
        holder->Fill()->SetKind(plat::TBrushKind::bkSolid);
        holder->Fill()->SetColor(0xFFE8E8E8);
        for (int i = 0; i < 300; ++i) {
            auto* button = new plat::TButton(&f);
            button->SetParent(holder);
            button->SetBounds(static_cast<float>(i % 15) * 42 + 4, static_cast<float>(i / 15) * 19 + 4, 36, 16);
            button->SetText("OK");
        }
        d.pump();
        repaintWhole(d);
        const std::size_t kept = f.Pictures().picturesKept();
        const std::uint64_t pasted = f.Pictures().pastes();
        repaintWhole(d);
        EXPECT_GE(f.Pictures().pastes() - pasted, 300u) << "every button pasted at least once";
        EXPECT_EQ(f.Pictures().picturesKept(), kept) << "a frame like the last keeps nothing new";
        EXPECT_LT(kept, 150u) << "pictures for 300 buttons and the window";
    }
}

}  // namespace
}  // namespace showcase::testing
