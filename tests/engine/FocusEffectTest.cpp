// The focus glow and the pressed inner glow of the default look, as the user sees them:
// around the button, not around the list box that asks for none, and on the turned and
// zoomed panel down to the scales where it vanishes or mirrors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "FrameImage.h"
#include "ShowcaseDriver.h"
#include "plat/controls/TListBoxItem.h"

namespace showcase::testing {
namespace {

using plat::gfx::IntRect;

// Pixels that differ between two frames in a band around the control as drawn (turned and
// zoomed with it): from `from` to `to` units outside its rectangle. Frames are in physical
// pixels, `scale` of them to a unit. `ignore` (in units) is left out: the label that echoes
// the user's actions.
long changedAround(const Image& a, const Image& b, const plat::TControl& c, float from, float to,
                   const plat::gfx::RectF& ignore, float scale = 1) {
    const plat::gfx::RectF outer = c.AbsoluteMatrix().mapRect({-to, -to, c.Width() + to, c.Height() + to});
    const IntRect box = plat::gfx::RectF{outer.left * scale, outer.top * scale, outer.right * scale,
                                         outer.bottom * scale}.roundedOut();
    long n = 0;
    for (int y = std::max(0, box.top); y < std::min(a.height, box.bottom); ++y)
        for (int x = std::max(0, box.left); x < std::min(a.width, box.right); ++x) {
            const plat::gfx::PointF unit{(x + 0.5f) / scale, (y + 0.5f) / scale};
            if (ignore.contains(unit)) continue;
            const auto p = c.AbsoluteToLocal(unit).value();
            const float out = std::max({-p.x, -p.y, p.x - c.Width(), p.y - c.Height()});
            if (out >= from && out <= to && a.at(x, y) != b.at(x, y)) ++n;
        }
    return n;
}

// Focus by the user's hand: a press on the control, released away from it (no click).
void focusByPress(ShowcaseDriver& d, const plat::TControl& c) {
    const auto at = d.centreOf(c);
    d.press(at.x, at.y);
    d.release(600, 460);
}

class FocusEffect : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    TForm1& f = driver.form();

    Image frame() const { return toImage(driver.host().frame(driver.window())); }
    IntRect onFrame(const plat::TControl& c) const { return c.AbsoluteRect().roundedOut(); }

    void focusByPress(const plat::TControl& c) { showcase::testing::focusByPress(driver, c); }
    long changedAround(const Image& a, const Image& b, const plat::TControl& c, float from, float to) const {
        return showcase::testing::changedAround(a, b, c, from, to, f.Label1->AbsoluteRect());
    }
    static int blueOverRed(std::uint32_t argb) {
        return static_cast<int>(argb & 0xFF) - static_cast<int>((argb >> 16) & 0xFF);
    }
};

TEST_F(FocusEffect, AFocusedButtonGlowsAroundItsEdgeAndTheListBoxDoesNot) {
    struct Case {
        const char* name;
        plat::TControl* control;
        bool glows;
    };
    for (const Case& c : {Case{"Button1", f.Button1, true}, Case{"ListBox1", f.ListBox1, false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(f.Focused(), c.control);
        const Image before = frame();
        focusByPress(*c.control);
        ASSERT_EQ(f.Focused(), c.control);
        const Image after = frame();
        // Two units clear of the control: its own border changes are not the glow.
        const long glow = changedAround(before, after, *c.control, 2, 6);
        if (c.glows) EXPECT_GT(glow, 100) << "no glow around the focused button";
        else EXPECT_EQ(glow, 0) << "the list box asks for no focus effect";
    }
}

TEST_F(FocusEffect, ThePressedButtonGlowsInsideAlongItsEdge) {
    focusByPress(*f.Button1);
    const IntRect r = onFrame(*f.Button1);
    const int x = r.left + 2, y = (r.top + r.bottom) / 2;  // just inside the border
    const Image released = frame();
    const auto at = driver.centreOf(*f.Button1);
    driver.press(at.x, at.y);
    const Image pressed = frame();
    // The pressed overlay darkens evenly; only the inner glow tints the edge blue.
    EXPECT_GT(blueOverRed(pressed.at(x, y)), blueOverRed(released.at(x, y)) + 12)
        << "the edge of a pressed button is not tinted by its inner glow";
    driver.release(600, 460);
    EXPECT_EQ(frame().at(x, y), released.at(x, y)) << "the inner glow stays after the release";
}

// Pressing the focused button fades its pressed part in, and the glow around it is made
// from everything the button's background holds: the halo is drawn anew with it, so the
// window shows what a repaint of all of it shows.
TEST_F(FocusEffect, TheHaloOfAPressedFocusedButtonIsDrawnAnewWithIt) {
    focusByPress(*f.Button1);
    const auto at = driver.centreOf(*f.Button1);
    for (const bool press : {true, false}) {
        SCOPED_TRACE(press ? "pressed" : "released");
        press ? driver.press(at.x, at.y) : driver.release(at.x, at.y);
        const Image shown = frame();
        f.InvalidateRect({-10, -10, 1e5f, 1e5f});
        driver.pump();
        const Image whole = frame();
        EXPECT_EQ(changedAround(shown, whole, *f.Button1, 0, 10), 0) << "pixels of the halo were left from before";
    }
}

TEST_F(FocusEffect, TheGlowFollowsTheTurnedAndZoomedPanel) {
    driver.clickOn(*f.Button3);  // turned by 10 degrees
    driver.clickOn(*f.Button4);  // zoomed to 1.1
    ASSERT_EQ(f.Panel1->RotationAngle(), 10.0f);
    const Image before = frame();
    focusByPress(*f.Button1);
    ASSERT_EQ(f.Focused(), f.Button1);
    const Image after = frame();
    EXPECT_GT(changedAround(before, after, *f.Button1, 1.5f, 6), 100);
    // Soft: the halo fades through several shades, not one hard ring.
    std::vector<std::uint32_t> shades;
    const IntRect box = onFrame(*f.Button1);
    const int y = (box.top + box.bottom) / 2;
    for (int x = box.left - 8; x < box.left + 4; ++x)
        if (after.at(x, y) != before.at(x, y) &&
            std::find(shades.begin(), shades.end(), after.at(x, y)) == shades.end())
            shades.push_back(after.at(x, y));
    EXPECT_GE(shades.size(), 3u);
}

TEST_F(FocusEffect, AGlowAtVanishingAndMirroredScalesDrawsWithoutFault) {
    // From 1 down through a hair above 0 to -0.5, the button focused at every step.
    for (int step = 0; step < 15; ++step) {
        driver.clickOn(*f.Button5);
        for (int tab = 0; tab < 60 && f.Focused() != f.Button1; ++tab) driver.key(plat::host::Key::Tab);
        ASSERT_EQ(f.Focused(), f.Button1) << "at step " << step;
        const auto presents = driver.host().presentCount(driver.window());
        f.Button1->Repaint();
        driver.pump();
        EXPECT_GT(driver.host().presentCount(driver.window()), presents) << "no frame at scale " << f.Panel1->Scale()->X();
    }
    EXPECT_LT(f.Panel1->Scale()->X(), -0.4f);
    EXPECT_TRUE(driver.messages().empty()) << driver.messages().front();
}

// At a display scale of 2 the glow is worked out in the frame's own pixels: as wide in
// units as at 1, drawn over twice as many pixels across.
TEST(FocusEffectScaled, TheGlowKeepsItsReachAtADisplayScaleOf2) {
    long atScale[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const float scale = i == 0 ? 1.0f : 2.0f;
        ShowcaseDriver d(scale);
        TForm1& f = d.form();
        const Image before = toImage(d.host().frame(d.window()));
        focusByPress(d, *f.Button1);
        ASSERT_EQ(f.Focused(), f.Button1);
        const Image after = toImage(d.host().frame(d.window()));
        ASSERT_EQ(after.width, static_cast<int>(640 * scale));
        atScale[i] = changedAround(before, after, *f.Button1, 2, 6, f.Label1->AbsoluteRect(), scale);
        EXPECT_EQ(changedAround(before, after, *f.Button1, 9, 14, f.Label1->AbsoluteRect(), scale), 0)
            << "the glow reaches no further at scale " << scale;
    }
    EXPECT_GT(atScale[0], 100);
    EXPECT_NEAR(static_cast<double>(atScale[1]) / static_cast<double>(atScale[0]), 4.0, 1.0);
}

}  // namespace
}  // namespace showcase::testing
