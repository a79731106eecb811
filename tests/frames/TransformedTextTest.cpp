// Texts on the turned or zoomed panel show whole: each covers the same part of its control
// as at rest, scaled with it, and reaches as far as the text's own extents say it does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "FrameImage.h"
#include "ShowcaseDriver.h"
#include "plat/graphics/Text.h"
#include "plat/styles/TText.h"

namespace showcase::testing {
namespace {

using plat::gfx::RectF;

// What a text part draws, in the part's own units: the box of its ink and the amount of
// it (each pixel counted by how far it moved towards the text's colour, so a pixel at the
// zoom of 1.5 counts as 1 / 1.5² of a unit).
struct Ink {
    RectF box{1e9f, 1e9f, -1e9f, -1e9f};
    double amount = 0;
};

Ink inkOf(ShowcaseDriver& driver, plat::TText& part) {
    const Image with = toImage(driver.host().frame(driver.window()));
    part.SetVisible(false);
    driver.pump();
    const Image without = toImage(driver.host().frame(driver.window()));
    part.SetVisible(true);
    driver.pump();
    const plat::gfx::Matrix& m = part.AbsoluteMatrix();
    const double unitsPerPixel = 1 / std::fabs(static_cast<double>(m.determinant()));
    const RectF near = part.LocalRect().inflated(2, 2);
    Ink ink;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const std::uint32_t a = with.at(x, y), b = without.at(x, y);
            if (a == b) continue;
            // Only the part's box counts: a turned panel's edges, repainted with the text's
            // damage, may come out a shade apart.
            const auto local = part.AbsoluteToLocal({x + 0.5f, y + 0.5f});
            if (!local || !near.contains(*local)) continue;
            ink.box = {std::min(ink.box.left, local->x), std::min(ink.box.top, local->y),
                       std::max(ink.box.right, local->x), std::max(ink.box.bottom, local->y)};
            int moved = 0;
            for (int shift = 0; shift < 24; shift += 8)
                moved += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
            ink.amount += moved / (3 * 255.0) * unitsPerPixel;
        }
    return ink;
}

// Where the layout of the part's text lies in its box, as the text measures itself.
RectF extentsOf(const plat::TText& part) {
    const RectF box = part.LocalRect();
    const plat::gfx::SizeF size =
        plat::gfx::measureText(part.Text(), part.GfxFont(), part.GfxOptions(), box.width(), box.height());
    return plat::gfx::placeText(box, size, part.GfxOptions());
}

TEST(TransformedText, ShowsWholeAsAtRestAtEveryZoomAndTurn) {
    struct Case {
        const char* name;
        std::function<plat::TTextControl*(TForm1&)> control;
    };
    const Case controls[] = {
        {"the label", [](TForm1& f) { return f.Label1; }},
        {"a button", [](TForm1& f) { return f.Button1; }},
        {"a check box", [](TForm1& f) { return f.CheckBox2; }},
    };
    struct Step {
        const char* name;
        int zoomIns, turnsRight;
    };
    const Step steps[] = {{"zoom 1.1", 1, 0}, {"zoom 1.3", 3, 0}, {"zoom 1.5", 5, 0}, {"turned 10", 0, 1},
                          {"zoom 1.2 turned -20", 2, -2}};
    for (const Case& c : controls)
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(c.name) + ", " + s.name);
            ShowcaseDriver driver;
            TForm1& f = driver.form();
            driver.clickOn(*f.CheckBox2);  // the label now says "CheckBox2 is checked"
            ASSERT_EQ(f.Label1->Text(), "CheckBox2 is checked");
            plat::TText* part = c.control(f)->TextPart();
            ASSERT_NE(part, nullptr);
            const Ink atRest = inkOf(driver, *part);
            const RectF extents = extentsOf(*part);
            // The ink spans the text's extents but for the glyphs' side bearings at either
            // end (a unit or so) and the pixel that antialiasing adds or takes.
            constexpr float kBearing = 2.5f;
            EXPECT_NEAR(atRest.box.left, extents.left, kBearing);
            EXPECT_NEAR(atRest.box.right, extents.right, kBearing);
            EXPECT_GT(atRest.amount, 50);

            for (int i = 0; i < s.zoomIns; ++i) driver.clickOn(*f.Button4);
            for (int i = 0; i < std::abs(s.turnsRight); ++i) driver.clickOn(s.turnsRight > 0 ? *f.Button3 : *f.Button2);
            const Ink moved = inkOf(driver, *part);
            // The same to the pixel of antialiasing at either edge.
            EXPECT_NEAR(moved.box.left, atRest.box.left, 2);
            EXPECT_NEAR(moved.box.right, atRest.box.right, 2);
            EXPECT_NEAR(moved.box.top, atRest.box.top, 2);
            EXPECT_NEAR(moved.box.bottom, atRest.box.bottom, 2);
            EXPECT_NEAR(moved.box.right, extents.right, kBearing);
            // A glyph missing of twenty would take away 5 %.
            EXPECT_NEAR(moved.amount / atRest.amount, 1.0, 0.03) << "not as much text as at rest";
        }
}

}  // namespace
}  // namespace showcase::testing
