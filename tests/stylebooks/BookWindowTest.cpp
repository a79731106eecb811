// The books in the real window on the headless host: each switcher button restyles the
// whole client area, the button shows hover and press, and "None" brings the start back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "BookCorpus.h"
#include "ShowcaseDriver.h"
#include "plat/controls/TComboBox.h"
#include "plat/controls/TTextControl.h"

namespace books {
namespace {

using showcase::testing::ShowcaseDriver;

struct Channels {
    int r, g, b;
};
Channels channels(std::uint32_t premultipliedOpaque) {
    return {int(premultipliedOpaque >> 16 & 0xFF), int(premultipliedOpaque >> 8 & 0xFF), int(premultipliedOpaque & 0xFF)};
}
int distance(std::uint32_t a, std::uint32_t b) {
    const Channels x = channels(a), y = channels(b);
    return std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
}
int brightness(std::uint32_t p) {
    const Channels c = channels(p);
    return c.r + c.g + c.b;
}

// The window read every book as stored: none was refused.
bool everyBookRead(showcase::TForm1& f) {
    plat::TStyleBook* all[] = {f.StyleBook1, f.StyleBook2, f.StyleBook3, f.StyleBook4, f.StyleBook5, f.StyleBook6};
    return std::none_of(std::begin(all), std::end(all), [](plat::TStyleBook* b) { return b->IsEmpty(); });
}

class InTheWindow : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ASSERT_TRUE(everyBookRead(f)); }
    std::uint32_t at(float x, float y) const {
        const plat::gfx::PointF w = driver.form().ClientToWindow({x, y});
        return driver.host().frame(driver.window()).pixel(int(w.x), int(w.y));
    }
    plat::TRadioButton* switcher(int index) const {
        plat::TRadioButton* buttons[] = {f.RadioButton4, f.RadioButton5, f.RadioButton6,
                                         f.RadioButton7, f.RadioButton8, f.RadioButton9};
        return buttons[index];
    }
    ShowcaseDriver driver;
    showcase::TForm1& f = driver.form();
};

INSTANTIATE_TEST_SUITE_P(Books, InTheWindow, ::testing::Range(0, 6), [](const auto& info) {
    return expectations()[static_cast<std::size_t>(info.param)].name;
});

TEST_P(InTheWindow, SwitchingRestylesBackgroundAndButtons) {
    const Expected& e = expectations()[static_cast<std::size_t>(GetParam())];
    driver.clickOn(*switcher(GetParam()));
    plat::TStyleBook* const books[] = {f.StyleBook1, f.StyleBook2, f.StyleBook3,
                                       f.StyleBook4, f.StyleBook5, f.StyleBook6};
    ASSERT_EQ(f.StyleBook(), books[GetParam()]);
    driver.move(630, 440);
    // An empty stretch of the window, right of the panel.
    const std::uint32_t empty = at(560, 200);
    if (e.window) {
        EXPECT_LE(distance(empty, e.window), 1) << std::hex << empty;
    } else {
        // The night-sky tile: dark, so white text reads on it.
        EXPECT_LT(brightness(empty), 3 * 0x40) << std::hex << empty;
    }
    // The button's fill near its left end, below any sheen: not the default look's white.
    const auto box = f.Button2->AbsoluteRect();
    const plat::gfx::PointF fill = f.WindowToClient({box.left + 4, box.bottom - 5});
    const float x = fill.x, y = fill.y;
    const std::uint32_t normal = at(x, y);
    EXPECT_LT(brightness(normal), 3 * 0xC0) << std::hex << normal;
    // Hover and press each change the fill where a user sees it.
    const auto centre = driver.centreOf(*f.Button2);
    driver.move(centre.x, centre.y);
    const std::uint32_t hover = at(x, y);
    EXPECT_GT(distance(hover, normal), 2) << std::hex << hover << " " << normal;
    driver.press(centre.x, centre.y);
    const std::uint32_t pressed = at(x, y);
    EXPECT_LT(brightness(pressed), brightness(hover)) << std::hex << pressed << " " << hover;
    driver.release(630, 440);
}

// Every control a user can point at answers the pointer where it is drawn; a list row
// (which takes no pointer of its own) answers being chosen.
TEST_P(InTheWindow, HoverAndSelectionShowWhereTheControlIsDrawn) {
    driver.clickOn(*switcher(GetParam()));
    auto changedPixels = [&](const plat::TControl& c, const std::function<void()>& act) {
        driver.move(630, 440);
        const auto box = c.AbsoluteRect().roundedOut();
        auto area = [&] {
            std::vector<std::uint32_t> pixels;
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x) pixels.push_back(driver.host().frame(driver.window()).pixel(x, y));
            return pixels;
        };
        const auto before = area();
        act();
        const auto after = area();
        long changed = 0;
        for (std::size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
        return changed;
    };
    plat::TControl* pointable[] = {f.Button2, f.SpeedButton2, f.CheckBox2, f.RadioButton2, f.ComboBox1, f.Edit1};
    for (plat::TControl* c : pointable) {
        const auto centre = driver.centreOf(*c);
        EXPECT_GT(changedPixels(*c, [&] { driver.move(centre.x, centre.y); }), 0)
            << c->Name() << " looks the same under the pointer";
    }
    EXPECT_GT(changedPixels(*f.ListBoxItem5, [&] { driver.clickOn(*f.ListBoxItem5); }), 0)
        << "a chosen row looks like the others";
    EXPECT_TRUE(f.ListBoxItem5->IsSelected());
}

// Captions keep at least 4 px from the ends of buttons and inside their frames, and the
// combo box's clear of its arrow: found as the pixels that change when the caption is
// taken away.
void expectCaptionsClearOfTheEdges(ShowcaseDriver& driver) {
    showcase::TForm1& f = driver.form();
    driver.move(630, 440);
    auto captionSpan = [&](const plat::TControl& c, const std::function<void()>& takeAway,
                           const std::function<void()>& putBack) {
        const auto box = c.AbsoluteRect().roundedOut();
        auto area = [&] {
            std::vector<std::uint32_t> pixels;
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x) pixels.push_back(driver.host().frame(driver.window()).pixel(x, y));
            return pixels;
        };
        const auto with = area();
        takeAway();
        driver.pump();
        const auto without = area();
        putBack();
        driver.pump();
        int first = box.right, last = box.left - 1;
        const int width = box.right - box.left;
        for (std::size_t i = 0; i < with.size(); ++i)
            if (with[i] != without[i]) {
                first = std::min(first, box.left + int(i) % width);
                last = std::max(last, box.left + int(i) % width);
            }
        EXPECT_LE(first, last) << c.Name() << ": no caption drawn";
        return std::pair{first, last};
    };
    auto textSpan = [&](plat::TTextControl& c) {
        const std::string caption = c.Text();
        const auto [first, last] = captionSpan(c, [&] { c.SetText(""); }, [&] { c.SetText(caption); });
        const auto box = c.AbsoluteRect().roundedOut();
        return std::pair{first - box.left, box.right - 1 - last};
    };
    plat::TTextControl* buttons[] = {f.Button1, f.Button2, f.Button3, f.Button4, f.Button5, f.SpeedButton1, f.SpeedButton2};
    plat::TTextControl* marks[] = {f.CheckBox1, f.CheckBox2, f.RadioButton1, f.RadioButton3, f.RadioButton7};
    for (plat::TTextControl* c : buttons) {
        const auto [left, right] = textSpan(*c);
        EXPECT_GE(left, 4) << c->Name();
        EXPECT_GE(right, 4) << c->Name();
    }
    for (plat::TTextControl* c : marks) EXPECT_GE(textSpan(*c).second, 4) << c->Name();
    // The combo box's caption stays clear of its left end and of the arrow zone (the arrow,
    // and the line that sets it off where the look draws one).
    plat::TComboBox& combo = *f.ComboBox1;
    const int chosen = combo.ItemIndex();
    const auto [first, last] = captionSpan(combo, [&] { combo.SetItemIndex(-1); }, [&] { combo.SetItemIndex(chosen); });
    float arrowZone = combo.AbsoluteRect().right;
    for (const char* part : {"arrow", "separator"})
        if (const plat::TControl* p = combo.FindStylePart(part)) arrowZone = std::min(arrowZone, p->AbsoluteRect().left);
    ASSERT_LT(arrowZone, combo.AbsoluteRect().right) << "the combo box's look has no arrow";
    EXPECT_GE(first - combo.AbsoluteRect().left, 4);
    EXPECT_GE(std::floor(arrowZone) - 1 - last, 4);
}

TEST_P(InTheWindow, CaptionsKeepClearOfTheEdges) {
    driver.clickOn(*switcher(GetParam()));
    expectCaptionsClearOfTheEdges(driver);
}

TEST(DefaultLook, CaptionsKeepClearOfTheEdges) {
    ShowcaseDriver driver;
    expectCaptionsClearOfTheEdges(driver);
}

// The label keeps its own size 16 and takes the book's text colour: its brightest pixels
// are that colour.
TEST_P(InTheWindow, LabelTextTakesTheBooksColourAtItsOwnSize) {
    const Expected& e = expectations()[static_cast<std::size_t>(GetParam())];
    driver.clickOn(*switcher(GetParam()));
    driver.move(630, 440);
    EXPECT_EQ(f.Label1->Font()->Size(), 16);
    const auto box = f.Label1->AbsoluteRect().roundedOut();
    std::uint32_t brightest = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const std::uint32_t p = driver.host().frame(driver.window()).pixel(x, y);
            if (brightness(p) > brightness(brightest)) brightest = p;
        }
    EXPECT_LE(distance(brightest, e.labelText), 2) << std::hex << brightest;
}

// Only the glass book fixes the track bar's height; the books after it leave it as it was.
TEST(TrackBarHeight, FollowsTheLastStyleThatFixesIt) {
    ShowcaseDriver driver;
    showcase::TForm1& f = driver.form();
    ASSERT_TRUE(everyBookRead(f));
    const float start = f.TrackBar1->Height();
    driver.clickOn(*f.RadioButton4);
    EXPECT_EQ(f.TrackBar1->Height(), start);
    driver.clickOn(*f.RadioButton9);
    EXPECT_EQ(f.TrackBar1->Height(), 24);
    for (plat::TRadioButton* b : {f.RadioButton4, f.RadioButton5, f.RadioButton6, f.RadioButton7, f.RadioButton8}) {
        driver.clickOn(*b);
        EXPECT_EQ(f.TrackBar1->Height(), 24) << b->Text();
    }
}

TEST_P(InTheWindow, NoneBringsBackTheStartFrame) {
    // "None" is checked at start; clicking it only gives it the focus it will have at the end.
    driver.clickOn(*f.RadioButton10);
    driver.move(630, 440);
    const std::vector<std::uint32_t> start = driver.host().frame(driver.window()).pixels;
    driver.clickOn(*switcher(GetParam()));
    driver.move(630, 440);
    EXPECT_NE(driver.host().frame(driver.window()).pixels, start);
    driver.clickOn(*f.RadioButton10);
    driver.move(630, 440);
    EXPECT_EQ(f.StyleBook(), nullptr);
    const auto& now = driver.host().frame(driver.window()).pixels;
    long differing = 0;
    for (std::size_t i = 0; i < now.size(); ++i) differing += now[i] != start[i];
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace books
