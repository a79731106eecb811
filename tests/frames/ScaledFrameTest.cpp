// The window on a display of scale 1.5 or 2, as the headless host shows it: the frame in
// physical pixels drawn at that resolution, and input in logical pixels landing on the
// control drawn there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "FrameImage.h"
#include "FrameReference.h"
#include "ShowcaseDriver.h"
#include "plat/runtime/ShowMessage.h"

namespace showcase::testing {
namespace {

namespace host = plat::host;

Image frameOf(const ShowcaseDriver& driver) { return toImage(driver.host().frame(driver.window())); }

// A control's drawn area on a frame at `scale`, shrunk by a pixel so anti-aliased edges
// shared with neighbours stay out.
plat::gfx::IntRect physicalBounds(const plat::TControl& c, double scale) {
    const plat::gfx::RectF r = c.AbsoluteRect();
    return plat::gfx::RectF{r.left * static_cast<float>(scale), r.top * static_cast<float>(scale),
                            r.right * static_cast<float>(scale), r.bottom * static_cast<float>(scale)}
        .inflated(-1, -1)
        .roundedOut();
}

long pixelsThatDiffer(const Image& a, const Image& b, const plat::gfx::IntRect& area) {
    long count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) count += a.at(x, y) != b.at(x, y);
    return count;
}

int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

TEST(ScaledFrameTest, StartUpWindowAt2MatchesItsReference) {
    ShowcaseDriver driver(2);
    const Image frame = frameOf(driver);
    ASSERT_EQ(frame.width, 1280);
    ASSERT_EQ(frame.height, 960);
    expectMatchesReference(frame, "startup-2x");
}

// The frame at 2, averaged over blocks, gives back the frame at 1 (everything is where
// it was), while the label's text has detail within 2 x 2 pixels that an enlarged frame lacks.
TEST(ScaledFrameTest, At2EverythingIsWhereItIsAt1ButDrawnWithFourTimesThePixels) {
    Image one;
    {
        ShowcaseDriver driver;
        one = frameOf(driver);
    }
    ShowcaseDriver driver(2);
    const Image two = frameOf(driver);
    ASSERT_EQ(two.width, 2 * one.width);
    ASSERT_EQ(two.height, 2 * one.height);
    // Block by block of 4 x 4 logical pixels; only the edges of glyphs and hairlines may
    // come out a little differently.
    constexpr int kBlock = 4;
    long blocksOff = 0, blocks = 0;
    int worst = 0;
    for (int by = 0; by + kBlock <= one.height; by += kBlock)
        for (int bx = 0; bx + kBlock <= one.width; bx += kBlock, ++blocks)
            for (int shift : {0, 8, 16}) {
                int sumOne = 0, sumTwo = 0;
                for (int y = by; y < by + kBlock; ++y)
                    for (int x = bx; x < bx + kBlock; ++x) {
                        sumOne += channel(one.at(x, y), shift);
                        sumTwo += channel(two.at(2 * x, 2 * y), shift) + channel(two.at(2 * x + 1, 2 * y), shift) +
                                  channel(two.at(2 * x, 2 * y + 1), shift) + channel(two.at(2 * x + 1, 2 * y + 1), shift);
                    }
                const int difference = std::abs(sumTwo / 4 - sumOne) / (kBlock * kBlock);
                worst = std::max(worst, difference);
                if (difference > 24) {
                    ++blocksOff;
                    break;
                }
            }
    EXPECT_LT(blocksOff, blocks / 100) << blocksOff << " of " << blocks << " blocks differ, by up to " << worst
                                       << ": the frame at 2 is laid out differently from the one at 1";

    const plat::gfx::IntRect label = physicalBounds(*driver.form().Label1, 2);
    long detailed = 0;
    for (int y = label.top & ~1; y + 1 < label.bottom; y += 2)
        for (int x = label.left & ~1; x + 1 < label.right; x += 2) {
            const std::uint32_t p = two.at(x, y);
            detailed += two.at(x + 1, y) != p || two.at(x, y + 1) != p || two.at(x + 1, y + 1) != p;
        }
    EXPECT_GT(detailed, 200) << "the label's text is an enlarged picture, not drawn at the display's resolution";
}

// A click at a logical position reaches the control that is there and drawn there, at
// every scale; so does a click on the menu bar.
TEST(ScaledFrameTest, AClickAtALogicalPositionHitsTheSameControlAt1And15And2) {
    for (double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        ShowcaseDriver driver(scale);
        TForm1& f = driver.form();
        const Image start = frameOf(driver);
        EXPECT_EQ(start.width, static_cast<int>(std::ceil(640 * scale)));
        EXPECT_EQ(start.height, static_cast<int>(std::ceil(480 * scale)));

        struct Case {
            plat::TControl* control;
            std::string label;
        };
        for (const Case& c : {Case{f.CheckBox1, "CheckBox1 is unchecked"}, Case{f.Button1, "Hello World!"},
                              Case{f.RadioButton2, "RadioButton2 is checked"}}) {
            SCOPED_TRACE(c.control->Name());
            const Image before = frameOf(driver);
            driver.clickOn(*c.control);
            EXPECT_EQ(f.Label1->Text(), c.label);
            EXPECT_GT(pixelsThatDiffer(before, frameOf(driver), physicalBounds(*c.control, scale)), 0)
                << "nothing changed where the control is drawn";
        }

        const auto item = f.MenuItemBounds(*f.MenuItem1);
        ASSERT_TRUE(item);
        driver.clickWindow(item->center().x, item->center().y);
        EXPECT_TRUE(f.IsMenuOpen(*f.MenuItem1));
        driver.key(host::Key::Escape);
        driver.key(host::Key::Escape);
    }
}

// At a fractional scale a logical edge can fall inside a physical pixel; a repaint that
// comes and goes must still leave the picture as it was, not blended over itself.
TEST(ScaledFrameTest, At15AHoverThatComesAndGoesLeavesTheFrameAsItWas) {
    ShowcaseDriver driver(1.5);
    TForm1& f = driver.form();
    const Image start = frameOf(driver);
    for (plat::TControl* c : {static_cast<plat::TControl*>(f.Button1), static_cast<plat::TControl*>(f.Button4),
                              static_cast<plat::TControl*>(f.CheckBox2)}) {
        const plat::gfx::PointF at = driver.centreOf(*c);
        driver.move(at.x, at.y);
        ASSERT_EQ(f.Hovered(), c) << c->Name();
        driver.move(620, 300);  // over the window's background
    }
    const Image after = frameOf(driver);
    long differing = 0;
    for (std::size_t i = 0; i < start.argb.size(); ++i) differing += start.argb[i] != after.argb[i];
    EXPECT_EQ(differing, 0) << "pixels changed by repaints that should have restored them";
}

// The message box is drawn at the display's scale too, and its OK button is where the
// pointer finds it in logical pixels.
TEST(ScaledFrameTest, TheMessageBoxAt2IsDrawnAtTwiceItsSizeAndItsButtonTakesALogicalClick) {
    ShowcaseDriver driver(2);
    host::HeadlessHost& h = driver.host();
    int logicalWidth = 0, logicalHeight = 0, framesWide = 0, framesHigh = 0;
    std::uint32_t buttonPixel = 0;
    bool answered = false;
    h.setIdleHook([&] {
        for (host::WindowId w : h.windows()) {
            if (h.options(w).kind != host::WindowKind::Dialog || answered) continue;
            h.clientSize(w, logicalWidth, logicalHeight);
            const host::HeadlessFrame& frame = h.frame(w);
            framesWide = frame.width;
            framesHigh = frame.height;
            // The OK button sits 20 px from the right and 12 px from the bottom, 88 x 28.
            const float x = static_cast<float>(logicalWidth) - 20 - 44, y = static_cast<float>(logicalHeight) - 12 - 14;
            buttonPixel = frame.pixel(static_cast<int>(x * 2), static_cast<int>(y * 2));
            answered = true;
            h.click(w, x, y);
            return true;
        }
        return false;
    });
    plat::ShowMessage("Hello");
    ASSERT_TRUE(answered) << "no message box appeared";
    EXPECT_EQ(framesWide, 2 * logicalWidth);
    EXPECT_EQ(framesHigh, 2 * logicalHeight);
    EXPECT_GT(channel(buttonPixel, 0), channel(buttonPixel, 16)) << "the OK button is not drawn under the click";
    for (host::WindowId w : h.windows()) EXPECT_NE(h.options(w).kind, host::WindowKind::Dialog) << "the box is still open";
}

}  // namespace
}  // namespace showcase::testing
