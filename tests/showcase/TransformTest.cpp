// The showcase panel turned and zoomed by the transform buttons and the wheel, drawn and
// hit where the user sees it.

#include <gtest/gtest.h>

#include <cmath>

#include "ShowcaseDriver.h"

namespace showcase::testing {
namespace {

class TransformTest : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    TForm1& f = driver.form();

    // A corner of the panel in client coordinates, as drawn.
    plat::gfx::PointF corner(float x, float y) const {
        const plat::gfx::PointF p = f.Panel1->LocalToAbsolute({x, y});
        return {p.x, p.y - driver.menuHeight()};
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

TEST_F(TransformTest, ClicksReachControlsWhereTheyAreDrawn) {
    driver.clickOn(*f.Button3);
    driver.clickOn(*f.Button3);
    driver.clickOn(*f.Button4);
    driver.clickOn(*f.Button1);  // its centre as drawn, turned 20 degrees and zoomed
    EXPECT_EQ(f.Label1->Text(), "Hello World!");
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

}  // namespace
}  // namespace showcase::testing
