// A style text named on the command line, worn by the real window on the headless host and
// followed as its file is saved: a plain write and a safe-save show within 100 ms of the
// clock, the window's state stays, a broken text keeps the last look and the strip names
// its line, a fix removes the strip, and a file that goes keeps the look and says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "ShowcaseDriver.h"
#include "StyleFiles.h"
#include "StyleWorkbench.h"
#include "plat/controls/TNoticeStrip.h"

namespace showcase::testing {
namespace {

constexpr std::uint32_t kBlue = 0xFF204060, kBlueButton = 0xFF3070A0;
constexpr std::uint32_t kGreen = 0xFF206040, kGreenButton = 0xFF30A070;
constexpr std::uint32_t kStripFace = 0xFFFFF4CE;
constexpr const char* kCaption = "Form1 (Showcase example)";

class ReloadTest : public ::testing::Test {
protected:
    void start(const std::string& text, const std::string& name = "my.style") {
        file = folder.path() / name;
        writeFile(file, text);
        workbench.emplace(std::vector<StyleFile>{{file.string(), text}});
        plat::Application->OnFormsCreated([this] { workbench->Attach(*Form1); });
        driver.emplace();
    }

    TForm1& form() { return driver->form(); }
    // What the screen shows at a client point.
    std::uint32_t at(float x, float y) const {
        const plat::gfx::PointF w = driver->form().ClientToWindow({x, y});
        return driver->host().frame(driver->window()).pixel(static_cast<int>(w.x), static_cast<int>(w.y));
    }
    std::uint32_t background() const { return at(600, 200); }
    std::uint32_t button() const { return at(30, 268); }  // "Rotate Left", left of its text
    // Just above the status bar, where the strip stands when it shows.
    std::uint32_t aboveStatusBar() const {
        return at(600, driver->form().StatusBar1->Position()->Y() - plat::TNoticeStrip::kPadding - 2);
    }
    std::string title() const { return driver->host().options(driver->window()).title; }
    const plat::TNoticeStrip& strip() const { return *workbench->Strip(); }

    // Frames as the loop makes them after the watch fired, for up to 100 ms of the clock.
    bool seenWithin100ms(const std::function<bool()>& seen) {
        const double from = driver->host().now();
        for (;;) {
            plat::Application->ProcessMessages();
            if (seen()) return true;
            if (driver->host().now() - from >= 0.1) return false;
            driver->host().advance(plat::AnimationClock::kFrameInterval);
        }
    }

    TemporaryFolder folder;
    std::filesystem::path file;
    std::optional<ShowcaseDriver> driver;
    std::optional<StyleWorkbench> workbench;
};

TEST_F(ReloadTest, TheWindowWearsTheFileFromTheStartAsIfChosen) {
    start(flatBook("xFF204060", "xFF3070A0"));
    EXPECT_EQ(background(), kBlue);
    EXPECT_EQ(button(), kBlueButton);
    EXPECT_EQ(form().StyleBook(), workbench->Books().front());
    EXPECT_EQ(title(), std::string(kCaption) + " \u2013 my.style");
    EXPECT_FALSE(strip().Visible());
    // No switcher button stands for it, so "None" is there to be chosen: it leaves the book.
    EXPECT_FALSE(form().RadioButton10->IsChecked());
    const std::uint32_t worn = background();
    driver->clickOn(*form().RadioButton10);
    EXPECT_EQ(form().StyleBook(), nullptr);
    EXPECT_NE(background(), worn);
    EXPECT_EQ(title(), kCaption);
}

TEST_F(ReloadTest, TheTitleNamesTheBooksDescriptionAsSavedAndAStoredBookLeavesIt) {
    start(flatBook("xFF204060", "xFF3070A0", "Harbour"));
    EXPECT_EQ(title(), std::string(kCaption) + " \u2013 Harbour");
    writeFile(file, flatBook("xFF204060", "xFF3070A0", "Tide"));
    EXPECT_TRUE(seenWithin100ms([&] { return title() == std::string(kCaption) + " \u2013 Tide"; })) << title();
    driver->clickOn(*form().RadioButton6);  // "Dark"
    EXPECT_EQ(form().StyleBook(), form().StyleBook3);
    EXPECT_EQ(title(), kCaption);
}

TEST_F(ReloadTest, APlainWriteAndASafeSaveShowWithin100msAndTheWindowKeepsItsState) {
    start(flatBook("xFF204060", "xFF3070A0"));
    // State a user made: a check, a turn, a zoom, a chosen row, typed text and the focus.
    driver->clickOn(*form().CheckBox2);
    driver->clickOn(*form().Button3);
    driver->clickOn(*form().Button4);
    driver->clickOn(*form().ListBoxItem5);
    driver->clickOn(*form().Edit1);
    driver->type("kept");
    ASSERT_TRUE(form().CheckBox2->IsChecked());
    const std::string typed = form().Edit1->Text();
    ASSERT_NE(typed.find("kept"), std::string::npos);
    const float angle = form().Panel1->RotationAngle(), zoom = form().Panel1->Scale()->X();
    ASSERT_EQ(angle, 10.0f);

    struct Save {
        const char* how;
        void (*save)(const std::filesystem::path&, const std::string&);
        std::string text;
        std::uint32_t background, button;
    };
    for (const Save& s : {Save{"a plain write", writeFile, flatBook("xFF206040", "xFF30A070"), kGreen, kGreenButton},
                          Save{"a safe-save", replaceFile, flatBook("xFF204060", "xFF3070A0"), kBlue, kBlueButton}}) {
        SCOPED_TRACE(s.how);
        s.save(file, s.text);
        EXPECT_TRUE(seenWithin100ms([&] { return background() == s.background; }));
        EXPECT_EQ(button(), s.button);
        EXPECT_TRUE(form().CheckBox2->IsChecked());
        EXPECT_EQ(form().Panel1->RotationAngle(), angle);
        EXPECT_EQ(form().Panel1->Scale()->X(), zoom);
        EXPECT_EQ(form().ListBox1->ItemIndex(), 1);
        EXPECT_EQ(form().Edit1->Text(), typed);
        EXPECT_EQ(form().Focused(), form().Edit1);
        EXPECT_FALSE(strip().Visible());
    }
}

TEST_F(ReloadTest, ABrokenTextKeepsTheLookAndTheStripNamesTheLineUntilItIsFixed) {
    start(flatBook("xFF204060", "xFF3070A0"));
    const std::uint32_t clear = aboveStatusBar();
    std::string broken = flatBook("xFF206040", "xFF30A070");
    broken.insert(broken.find("  object TLayout"), "  object TNoSuchShape\n  end\n");  // becomes line 8
    writeFile(file, broken);
    EXPECT_TRUE(seenWithin100ms([&] { return strip().Visible(); }));
    EXPECT_EQ(background(), kBlue);
    EXPECT_EQ(button(), kBlueButton);
    ASSERT_EQ(strip().ShownLines().size(), 1u);
    EXPECT_NE(strip().ShownLines()[0].find("my.style: refused: line 8:"), std::string::npos) << strip().ShownLines()[0];
    EXPECT_NE(strip().ShownLines()[0].find("TNoSuchShape"), std::string::npos) << strip().ShownLines()[0];
    EXPECT_EQ(aboveStatusBar(), kStripFace);

    // A property the loader passes over is named too, while the rest of the text is worn.
    std::string skipping = flatBook("xFF206040", "xFF30A070");
    skipping.insert(skipping.find("    Stroke.Kind"), "    Fil.Color = claRed\n");  // becomes line 6
    replaceFile(file, skipping);
    EXPECT_TRUE(seenWithin100ms([&] { return background() == kGreen; }));
    ASSERT_EQ(strip().ShownLines().size(), 1u);
    EXPECT_NE(strip().ShownLines()[0].find("my.style: line 6:"), std::string::npos) << strip().ShownLines()[0];

    writeFile(file, flatBook("xFF204060", "xFF3070A0"));
    EXPECT_TRUE(seenWithin100ms([&] { return !strip().Visible(); }));
    EXPECT_EQ(background(), kBlue);
    EXPECT_EQ(aboveStatusBar(), clear);
}

TEST_F(ReloadTest, AFileThatGoesKeepsTheLookAndTheStripSaysSoTillItIsBack) {
    start(flatBook("xFF204060", "xFF3070A0"));
    std::filesystem::remove(file);
    EXPECT_TRUE(seenWithin100ms([&] { return strip().Visible(); }));
    ASSERT_EQ(strip().ShownLines().size(), 1u);
    EXPECT_NE(strip().ShownLines()[0].find("my.style: the file is gone"), std::string::npos) << strip().ShownLines()[0];
    EXPECT_EQ(background(), kBlue);
    EXPECT_EQ(form().StyleBook(), workbench->Books().front());

    writeFile(file, flatBook("xFF206040", "xFF30A070"));
    EXPECT_TRUE(seenWithin100ms([&] { return background() == kGreen && !strip().Visible(); }));
}

// An editor that moves the old file away and then writes a new one is saving, not
// removing: the strip never says the file went.
TEST_F(ReloadTest, AMoveAwayAndRewriteIsASaveNotARemoval) {
    start(flatBook("xFF204060", "xFF3070A0"));
    std::filesystem::rename(file, file.string() + "~");
    plat::Application->ProcessMessages();
    writeFile(file, flatBook("xFF206040", "xFF30A070"));
    EXPECT_TRUE(seenWithin100ms([&] { return background() == kGreen; }));
    driver->host().advance(0.2);
    driver->pump();
    EXPECT_FALSE(strip().Visible()) << strip().ShownLines().front();
}

TEST_F(ReloadTest, ATextBrokenFromTheStartShowsTheDefaultLookAndItsFaultUntilFixed) {
    start("object TLayout\n  object TRectangle\n    Fill.Color = xFF204060\n");
    EXPECT_TRUE(strip().Visible());
    ASSERT_EQ(strip().ShownLines().size(), 1u);
    EXPECT_NE(strip().ShownLines()[0].find("my.style: refused: line "), std::string::npos) << strip().ShownLines()[0];
    EXPECT_EQ(strip().ShownLines()[0].find("last look"), std::string::npos) << "no earlier look to keep";
    writeFile(file, flatBook("xFF204060", "xFF3070A0"));
    EXPECT_TRUE(seenWithin100ms([&] { return background() == kBlue && !strip().Visible(); }));
}

// Many faults: the strip keeps to its few lines, the last saying how many more there are.
TEST_F(ReloadTest, ManyFaultsShowTheFirstAndHowManyMore) {
    std::string skipping = flatBook("xFF204060", "xFF3070A0");
    for (int i = 0; i < 5; ++i) skipping.insert(skipping.find("    Stroke.Kind"), "    Colour" + std::to_string(i) + " = 1\n");
    start(skipping);
    EXPECT_EQ(background(), kBlue);
    ASSERT_EQ(strip().ShownLines().size(), static_cast<std::size_t>(plat::TNoticeStrip::kMaxLines));
    EXPECT_NE(strip().ShownLines()[0].find("line 6: unknown property Colour0"), std::string::npos) << strip().ShownLines()[0];
    EXPECT_EQ(strip().ShownLines().back(), "\u2026 and 3 more");
    EXPECT_EQ(strip().Height(), plat::TNoticeStrip::kMaxLines * plat::TNoticeStrip::kLineHeight + 2 * plat::TNoticeStrip::kPadding);
}

// A file named through a link is followed where the link points: saving the file itself,
// in its own folder, shows.
TEST_F(ReloadTest, AFileNamedThroughALinkIsFollowedWhereItLives) {
    const TemporaryFolder elsewhere;
    const std::filesystem::path real = elsewhere.path() / "real.style";
    writeFile(real, flatBook("xFF204060", "xFF3070A0"));
    file = folder.path() / "linked.style";
    std::filesystem::create_symlink(real, file);
    workbench.emplace(std::vector<StyleFile>{{file.string(), flatBook("xFF204060", "xFF3070A0")}});
    plat::Application->OnFormsCreated([this] { workbench->Attach(*Form1); });
    driver.emplace();
    EXPECT_EQ(background(), kBlue);
    replaceFile(real, flatBook("xFF206040", "xFF30A070"));
    EXPECT_TRUE(seenWithin100ms([&] { return background() == kGreen; }));
}

}  // namespace
}  // namespace showcase::testing
