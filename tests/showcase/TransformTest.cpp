// The showcase panel turned and zoomed by the transform buttons and the wheel, drawn and
// hit where the user sees it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

class TransformTest : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    TForm1& f = driver.form();

    // How many pixels differ between two pictures of one area.
    static long differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        if (a.size() != b.size()) return -1;
        long n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    }

    // A corner of the panel in client coordinates, as drawn.
    plat::gfx::PointF corner(float x, float y) const {
        return f.WindowToClient(f.Panel1->LocalToAbsolute({x, y}));
    }
};

TEST_F(TransformTest, RotateRightTurnsAboutTheCentre) {
    driver.clickOn(*f.Button3);
    EXPECT_EQ(f.Panel1->RotationAngle(), 10);
    const auto topLeft = corner(0, 0), topRight = corner(281, 0), centre = corner(140.5f, 160.5f);
    EXPECT_NEAR(topLeft.x, 214.0, 0.1);
    EXPECT_NEAR(topLeft.y, 42.0, 0.1);
    EXPECT_NEAR(topRight.x, 490.7, 0.1);
    EXPECT_NEAR(topRight.y, 90.8, 0.1);
    EXPECT_NEAR(centre.x, 324.5, 0.01);
    EXPECT_NEAR(centre.y, 224.5, 0.01);
    driver.clickOn(*f.Button2);
    driver.clickOn(*f.Button2);
    EXPECT_EQ(f.Panel1->RotationAngle(), -10);
}

TEST_F(TransformTest, ZoomStepsAreRoundedOnceToFloat) {
    driver.clickOn(*f.Button4);
    EXPECT_EQ(f.Panel1->Scale()->X(), static_cast<float>(1.0 + 0.1));
    EXPECT_EQ(f.Panel1->Scale()->Y(), 1.1f);
    const auto bottomRight = corner(281, 321);
    EXPECT_NEAR(bottomRight.x - 184, 309.1, 0.01);
    EXPECT_NEAR(bottomRight.y - 64, 353.1, 0.01);
    driver.clickOn(*f.Button5);
    EXPECT_EQ(f.Panel1->Scale()->X(), 1.0f);
    EXPECT_EQ(f.Panel1->Scale()->Y(), 1.0f);
}

TEST_F(TransformTest, ZoomingPastZeroMirrorsThePanelAndNothingBreaks) {
    for (int i = 0; i < 10; ++i) driver.clickOn(*f.Button5);
    EXPECT_FLOAT_EQ(f.Panel1->Scale()->X(), -7.301569e-08f);
    driver.clickOn(*f.Button5);
    EXPECT_FLOAT_EQ(f.Panel1->Scale()->X(), -0.100000076f);
    // Drawn up and to the left of (184, 64).
    const auto far = corner(281, 321);
    EXPECT_NEAR(far.x, 155.9, 0.1);
    EXPECT_NEAR(far.y, 31.9, 0.1);
    for (int i = 0; i < 11; ++i) driver.clickOn(*f.Button4);
    EXPECT_EQ(f.Panel1->Scale()->X(), 1.0f);
}

// Where a point of the panel is drawn, worked out from where its corners are known to be
// drawn rather than from the matrix that hit-testing inverts: `origin` is where (0, 0) is
// drawn, `alongX` where (xLength, 0) is, and the y axis is a quarter turn clockwise from x.
plat::gfx::PointF drawnAt(plat::gfx::PointF origin, plat::gfx::PointF alongX, float xLength, float x, float y) {
    const float ux = (alongX.x - origin.x) / xLength, uy = (alongX.y - origin.y) / xLength;
    return {origin.x + x * ux - y * uy, origin.y + x * uy + y * ux};
}

TEST_F(TransformTest, ClicksReachControlsWhereTheyAreDrawn) {
    // Button1's centre in the panel: (8 + 80 / 2, 56 + 22 / 2).
    constexpr float kX = 48, kY = 67;
    driver.clickOn(*f.Button3);
    // At angle 10 the top-left corner is drawn at (214.0, 42.0), the top-right at (490.7, 90.8).
    const auto turned = drawnAt({214.0f, 42.0f}, {490.7f, 90.8f}, 281, kX, kY);
    driver.click(turned.x, turned.y);
    EXPECT_EQ(f.Label1->Text(), "Hello World!");

    // Ten steps up and nine turns in all: scale 2.0000002, angle 90, the top-left corner at
    // (786, 104) and the bottom-right at (144, 666), so the x axis points down the screen. Button1 is now beyond the window's
    // right edge, but ComboBox1's centre, (8 + 100 / 2, 96 + 22 / 2), is inside it.
    for (int i = 0; i < 10; ++i) driver.clickOn(*f.Button4);
    for (int i = 0; i < 8; ++i) driver.clickOn(*f.Button3);
    ASSERT_EQ(f.Panel1->RotationAngle(), 90);
    const auto far = drawnAt({786, 104}, {786, 104 + 2 * 281}, 281, 58, 107);
    ASSERT_LT(far.x, f.ClientWidth());
    driver.click(far.x, far.y);
    EXPECT_TRUE(f.ComboBox1->IsDroppedDown());
}

TEST_F(TransformTest, TheWheelZoomsThePanelButNotOverTheComboBox) {
    const auto empty = driver.centreOf(*f.Panel1);
    driver.wheel(empty.x + 60, empty.y + 100, 120);
    EXPECT_EQ(f.Panel1->Scale()->X(), 1.1f);
    driver.wheel(empty.x + 60, empty.y + 100, 0);
    EXPECT_EQ(f.Panel1->Scale()->X(), 1.0f);
    const auto combo = driver.centreOf(*f.ComboBox1);
    driver.wheel(combo.x, combo.y, -120);
    EXPECT_EQ(f.Panel1->Scale()->X(), 1.0f);
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 1);
    EXPECT_EQ(f.Label1->Text(), "ListBoxItem2");
    // Over a transform button nothing happens.
    const auto button = driver.centreOf(*f.Button2);
    driver.wheel(button.x, button.y, 120);
    EXPECT_EQ(f.Panel1->Scale()->X(), 1.0f);
}

// A whole number of turns is no turn, and a zoom back to 1 no zoom: the panel is drawn as
// it was, pixel for pixel (its texts as glyphs again, not as outlines), wherever the turns
// went, and a turn past a whole one draws like the turn alone.
TEST_F(TransformTest, WholeTurnsAndAZoomBackDrawThePanelExactlyAsBefore) {
    // The panel's area with a margin for its shadow; the transform buttons lie outside it.
    const plat::gfx::RectF area = f.Panel1->PaintBounds().inflated(4, 4);
    const auto panelPixels = [&] {
        const plat::host::HeadlessFrame& frame = driver.host().frame(driver.window());
        std::vector<std::uint32_t> pixels;
        for (int y = std::max(0, static_cast<int>(area.top)); y < std::min<int>(frame.height, area.bottom); ++y)
            for (int x = std::max(0, static_cast<int>(area.left)); x < std::min<int>(frame.width, area.right); ++x)
                pixels.push_back(frame.pixel(x, y));
        return pixels;
    };
    const auto atStart = panelPixels();
    const auto clicks = [&](plat::TControl& button, int n) {
        for (int i = 0; i < n; ++i) driver.clickOn(button);
    };

    clicks(*f.Button2, 36);  // Rotate Left
    ASSERT_EQ(f.Panel1->RotationAngle(), -360);
    EXPECT_EQ(differing(panelPixels(), atStart), 0) << "-360 degrees";
    clicks(*f.Button3, 72);  // Rotate Right
    ASSERT_EQ(f.Panel1->RotationAngle(), 360);
    EXPECT_EQ(differing(panelPixels(), atStart), 0) << "360 degrees";
    clicks(*f.Button3, 1);
    const auto at370 = panelPixels();
    clicks(*f.Button2, 37);
    ASSERT_EQ(f.Panel1->RotationAngle(), 0);
    clicks(*f.Button3, 1);
    EXPECT_EQ(differing(panelPixels(), at370), 0) << "10 degrees against 370";
    clicks(*f.Button2, 1);

    clicks(*f.Button4, 3);  // Zoom In
    clicks(*f.Button5, 3);  // Zoom Out
    ASSERT_EQ(f.Panel1->Scale()->X(), 1.0f);
    ASSERT_TRUE(f.Panel1->AbsoluteMatrix().isAxisAligned());
    EXPECT_EQ(differing(panelPixels(), atStart), 0) << "zoomed in and back";
}

// The buttons never reach a scale of 0, but a program may set one: the panel is then
// squashed to a line or a point and shows nothing, and neither it nor anything it holds
// takes the pointer where it used to be drawn.
TEST_F(TransformTest, APanelSquashedToNothingTakesNoInputAndIsNotPainted) {
    const auto list = driver.centreOf(*f.ListBox1);
    const auto button = driver.centreOf(*f.Button1);
    const auto empty = driver.centreOf(*f.Panel1);
    f.Panel1->SetVisible(false);
    driver.pump();
    const std::vector<std::uint32_t> withoutPanel = driver.host().frame(driver.window()).pixels;
    f.Panel1->SetVisible(true);
    for (const plat::TPointF scale : {plat::TPointF{0, 1}, plat::TPointF{1, 0}, plat::TPointF{0, 0}}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale.X << " x " << scale.Y);
        f.Panel1->Scale()->SetPoint(scale);
        driver.pump();
        EXPECT_EQ(differing(driver.host().frame(driver.window()).pixels, withoutPanel), 0);
        // Nowhere in the window does the pointer find it or what it holds.
        int found = 0;
        for (float y = 0; y < f.ClientHeight(); y += 4)
            for (float x = 0; x < f.ClientWidth(); x += 4)
                for (const plat::TControl* c = f.ObjectAtPoint(f.ClientToWindow({x, y})); c;
                     c = c->ParentControl())
                    if (c == f.Panel1) ++found;
        EXPECT_EQ(found, 0);
        driver.click(list.x, list.y);
        EXPECT_FALSE(f.ListBox1->IsFocused());
        driver.click(button.x, button.y);
        EXPECT_NE(f.Label1->Text(), "Hello World!");
        driver.wheel(empty.x, empty.y, 120);
        EXPECT_EQ(f.Panel1->Scale()->X(), scale.X) << "the wheel reached the panel";
    }
    // Back at its size, it takes the pointer again.
    f.Panel1->Scale()->SetPoint({1, 1});
    driver.pump();
    driver.click(list.x, list.y);
    EXPECT_TRUE(f.ListBox1->IsFocused());
}

}  // namespace
}  // namespace showcase::testing
