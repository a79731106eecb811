// The window when it is first shown, and the first things a user does to it.

#include <gtest/gtest.h>

#include "ShowcaseDriver.h"
#include "plat/controls/TSizeGrip.h"

namespace showcase::testing {
namespace {

// Covers the form as first shown: its initial control values, the window's geometry, and what the
// first clicks and a resize change. Each test gets a fresh driver and form, because the test
// framework builds a new fixture object for each test. Input goes in through the driver or its
// host, and results are read from the controls through f, with Label1 recording what the click
// handlers reported. A direct change to a control or to the window size needs a pump before the
// layout is read.
class StartupStateTest : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    // Bound to the driver's own form, so driver must stay declared above it: members are
    // initialised in declaration order.
    TForm1& f = driver.form();
};

TEST_F(StartupStateTest, NoHandlerRanWhileLoading) {
    // Click handlers write to this label, so its unchanged text shows that none of them ran during
    // loading.
    EXPECT_EQ(f.Label1->Text(), "This is a label");
    EXPECT_TRUE(f.CheckBox1->IsChecked());
    EXPECT_FALSE(f.CheckBox2->IsChecked());
    EXPECT_TRUE(f.RadioButton1->IsChecked());
    EXPECT_FALSE(f.RadioButton2->IsChecked());
    EXPECT_FALSE(f.RadioButton3->IsChecked());
    // Checked at the same time as RadioButton1, which is possible only because the two belong to
    // different groups.
    EXPECT_TRUE(f.RadioButton10->IsChecked());
    for (plat::TRadioButton* r : {f.RadioButton4, f.RadioButton5, f.RadioButton6, f.RadioButton7, f.RadioButton8, f.RadioButton9})
        EXPECT_FALSE(r->IsChecked()) << r->Name();
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(f.ComboBox1->SelectedText(), "ListBoxItem1");
    // -1 means no selection; the combo box, by contrast, starts on its first item, index 0.
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    for (plat::TListBoxItem* i : {f.ListBoxItem4, f.ListBoxItem5, f.ListBoxItem6}) EXPECT_FALSE(i->IsSelected());
    EXPECT_EQ(f.Edit1->Text(), "Edit1");
    EXPECT_EQ(f.TrackBar1->Value(), 0);
    EXPECT_EQ(f.TrackBar1->Min(), 0);
    EXPECT_EQ(f.TrackBar1->Max(), 100);
    EXPECT_EQ(f.ProgressBar1->Value(), 0);
    EXPECT_EQ(f.ProgressBar1->Max(), 100);
    EXPECT_FALSE(f.SpeedButton1->IsPressed());
    EXPECT_FALSE(f.SpeedButton2->IsPressed());
    EXPECT_EQ(f.Panel1->RotationAngle(), 0);
    EXPECT_EQ(f.Panel1->Scale()->X(), 1);
    EXPECT_EQ(f.Panel1->Scale()->Y(), 1);
    EXPECT_EQ(f.StyleBook(), nullptr);
    EXPECT_EQ(f.Focused(), nullptr);
    EXPECT_TRUE(f.MenuItem3->IsChecked());
    EXPECT_TRUE(f.MenuItem4->IsChecked());
    for (plat::TMenuItem* m : {f.MenuItem1, f.MenuItem2, f.MenuItem5, f.MenuItem6, f.MenuItem7, f.MenuItem8, f.MenuItem9})
        EXPECT_FALSE(m->IsChecked()) << m->Name();
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(StartupStateTest, TheWindowIsShownWithItsCaptionAndClientWidth) {
    EXPECT_TRUE(driver.host().isShown(driver.window()));
    EXPECT_EQ(driver.host().options(driver.window()).title, "Form1 (Showcase example)");
    int w = 0, h = 0;
    driver.host().clientSize(driver.window(), w, h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    // With a height of zero the next check would pass even if the layout ignored the menu bar.
    EXPECT_GT(f.MenuBarHeight(), 0);
    // The status bar sits at the bottom of what the menu bar leaves.
    EXPECT_EQ(f.StatusBar1->Position()->Y() + f.StatusBar1->Height(), static_cast<float>(480 - f.MenuBarHeight()));
    EXPECT_EQ(f.StatusBar1->Width(), 640);
    EXPECT_EQ(f.Panel2->Width(), 640);
}

TEST_F(StartupStateTest, TheStatusBarShowsASizeGripInItsOwnLook) {
    auto* grip = f.StatusBar1->FindStylePart<plat::TSizeGrip>("sizegrip");
    ASSERT_NE(grip, nullptr);
    EXPECT_TRUE(grip->Visible());
    ASSERT_NE(grip->ResourceLink(), nullptr) << "the grip found no look";
    EXPECT_NE(grip->ResourceLink()->FindStyleResource("grip"), nullptr);
    // At the bottom-right corner of the window.
    const plat::gfx::RectF r = grip->AbsoluteRect();
    EXPECT_NEAR(r.right, 640, 3);
    // The absolute rectangle counts the menu bar, so the bottom is compared with the full 480, not
    // with 480 less the bar. The 3 allows for a small margin around the grip.
    EXPECT_NEAR(r.bottom, 480, 3);
    f.StatusBar1->SetShowSizeGrip(false);
    driver.pump();
    // Looked up again, so the check does not rely on the earlier part object outliving the change.
    grip = f.StatusBar1->FindStylePart<plat::TSizeGrip>("sizegrip");
    ASSERT_NE(grip, nullptr);
    EXPECT_FALSE(grip->Visible());
}

TEST_F(StartupStateTest, FirstClicksEchoTheNewState) {
    // CheckBox1 starts checked and CheckBox2 unchecked, so one click on each covers both messages.
    driver.clickOn(*f.CheckBox1);
    EXPECT_FALSE(f.CheckBox1->IsChecked());
    EXPECT_EQ(f.Label1->Text(), "CheckBox1 is unchecked");
    driver.clickOn(*f.CheckBox2);
    EXPECT_EQ(f.Label1->Text(), "CheckBox2 is checked");
    driver.clickOn(*f.Button1);
    EXPECT_EQ(f.Label1->Text(), "Hello World!");
}

TEST_F(StartupStateTest, RadioGroupsAreSeparateAcrossTheWindow) {
    driver.clickOn(*f.RadioButton2);
    EXPECT_FALSE(f.RadioButton1->IsChecked());
    EXPECT_TRUE(f.RadioButton2->IsChecked());
    EXPECT_TRUE(f.RadioButton10->IsChecked());
    EXPECT_EQ(f.Label1->Text(), "RadioButton2 is checked");
    driver.clickOn(*f.RadioButton5);
    EXPECT_FALSE(f.RadioButton10->IsChecked());
    EXPECT_TRUE(f.RadioButton2->IsChecked());
    EXPECT_EQ(f.StyleBook(), f.StyleBook2);
    // The style switcher writes nothing to the label.
    EXPECT_EQ(f.Label1->Text(), "RadioButton2 is checked");
}

TEST_F(StartupStateTest, WideningTheWindowStretchesOnlyTheBars) {
    driver.host().resize(driver.window(), 800, 600);
    driver.pump();
    EXPECT_EQ(f.StatusBar1->Width(), 800);
    EXPECT_EQ(f.Panel2->Width(), 800);
    // With a menu bar h high, the top must be at 578 - h: the fixed 22 makes a change in the bar's
    // height fail here too.
    EXPECT_EQ(f.StatusBar1->Position()->Y() + 22, static_cast<float>(600 - f.MenuBarHeight()));
    EXPECT_EQ(f.Panel1->Position()->X(), 184);
    EXPECT_EQ(f.Panel1->Position()->Y(), 64);
    EXPECT_EQ(f.GroupBox2->Position()->X(), 16);
    EXPECT_EQ(f.Button2->Position()->Y(), 264);
}

}  // namespace
}  // namespace showcase::testing
