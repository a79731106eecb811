// The list box with more rows than fit: its scroll bar shows and scrolls the rows by the
// wheel, a drag of the thumb, a press on the track and the arrow buttons.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "FrameImage.h"
#include "ShowcaseDriver.h"
#include "plat/controls/TCustomButton.h"
#include "plat/controls/TListBox.h"
#include "plat/controls/TListBoxItem.h"
#include "plat/controls/TScrollBar.h"
#include "plat/controls/TTrack.h"

namespace showcase::testing {
namespace {

using plat::gfx::PointF;

class ListBoxScroll : public ::testing::Test {
protected:
    ShowcaseDriver driver;
    TForm1& f = driver.form();
    plat::TListBox& list = *f.ListBox1;

    void SetUp() override {
        // Twelve rows of 19 in a list 73 high.
        for (int i = 0; i < 9; ++i) {
            auto* item = new plat::TListBoxItem(&f);
            item->SetText("Row " + std::to_string(i));
            item->SetParent(&list);
        }
        driver.pump();
    }

    plat::TScrollBar& bar() const { return *list.ScrollBar(); }
    plat::TControl& thumb() const { return *bar().Track()->ThumbPart(); }
    PointF centre(const plat::TControl& c) const { return driver.centreOf(c); }
    float thumbTop() const { return thumb().LocalToAbsolute({0, 0}).y; }
    float maxScroll() const { return list.Count() * list.ItemHeight() - bar().ViewportSize(); }
};

TEST_F(ListBoxScroll, OnlyRowsThatDoNotFitShowTheBar) {
    ASSERT_NE(list.ScrollBar(), nullptr);
    EXPECT_TRUE(bar().IsShown());
    ASSERT_NE(bar().Track(), nullptr);
    ASSERT_NE(bar().Track()->ThumbPart(), nullptr);
    // The thumb is drawn where it stands, in its look's colour.
    const auto at = centre(thumb());
    const Image shown = toImage(driver.host().frame(driver.window()));
    const PointF drawn = driver.form().ClientToWindow(at);
    EXPECT_EQ(shown.at(static_cast<int>(drawn.x), static_cast<int>(drawn.y)), 0xFFC1C7CFu);
    // Rows clear the bar.
    EXPECT_LE(list.ListItems(0)->LocalToAbsolute({list.ListItems(0)->Width(), 0}).x,
              bar().LocalToAbsolute({0, 0}).x + 0.01f);
    for (int i = list.Count() - 1; i >= 3; --i) delete list.ListItems(i);
    driver.pump();
    EXPECT_FALSE(bar().IsShown()) << "three rows fit";
}

TEST_F(ListBoxScroll, WheelThumbTrackAndArrowsScrollTheRows) {
    const float row = list.ItemHeight();
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<float()> expected;  // the scroll offset after it, from where it was
    };
    const float before = 0;
    const Case cases[] = {
        {"a notch of the wheel over the rows: three rows", [&] {
             const auto at = centre(*list.ListItems(1));
             driver.wheel(at.x, at.y, -120);
         }, [&] { return 3 * row; }},
        {"the wheel back over the bar", [&] {
             const auto at = centre(bar());
             driver.wheel(at.x, at.y, 120);
         }, [&] { return before; }},
        {"the bottom arrow: one row", [&] { driver.clickOn(*bar().MoreButton()); }, [&] { return row; }},
        {"the top arrow: back", [&] { driver.clickOn(*bar().LessButton()); }, [&] { return before; }},
        {"a press on the track below the thumb: one page", [&] {
             const auto track = bar().Track()->LocalToAbsolute({bar().Track()->Width() / 2, bar().Track()->Height() - 2});
             const auto client = driver.form().WindowToClient(track);
             driver.click(client.x, client.y);
         }, [&] { return bar().ViewportSize(); }},
        {"a press on the track above the thumb: back", [&] {
             const auto track = bar().Track()->LocalToAbsolute({bar().Track()->Width() / 2, 1});
             const auto client = driver.form().WindowToClient(track);
             driver.click(client.x, client.y);
         }, [&] { return before; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_FLOAT_EQ(list.ScrollOffset(), c.expected());
        EXPECT_FLOAT_EQ(bar().Value(), list.ScrollOffset());
        // The rows moved with it.
        EXPECT_FLOAT_EQ(list.ListItems(0)->Position()->Y(), 1 - list.ScrollOffset());
    }
    EXPECT_NE(f.Focused(), bar().MoreButton()) << "an arrow takes no focus";
}

TEST_F(ListBoxScroll, DraggingTheThumbScrollsInProportionAndStopsAtTheEnds) {
    const float travel = bar().Track()->Height() - thumb().Height();
    ASSERT_GT(travel, 10);
    const float startTop = thumbTop();
    const auto grip = centre(thumb());
    driver.press(grip.x, grip.y);
    EXPECT_TRUE(thumb().IsPressed());
    driver.move(grip.x, grip.y + 10);
    EXPECT_NEAR(list.ScrollOffset(), 10 / travel * maxScroll(), 0.5f);
    EXPECT_NEAR(thumbTop(), startTop + 10, 0.5f);
    // Far past the end, even outside the list: the last rows, no further.
    driver.move(grip.x + 80, grip.y + 400);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), maxScroll());
    driver.release(grip.x + 80, grip.y + 400);
    EXPECT_FALSE(thumb().IsPressed());
    EXPECT_FLOAT_EQ(list.ListItems(list.Count() - 1)->Position()->Y() + list.ItemHeight(),
                    1 + bar().ViewportSize());
}

// A selected row scrolled partly out of view stays inside the list's frame: the frame's
// top and bottom lines look the same before and after.
TEST_F(ListBoxScroll, ScrolledRowsStayInsideTheFrame) {
    driver.clickOn(*list.ListItems(0));
    ASSERT_EQ(list.ItemIndex(), 0);
    const PointF topLeft = list.LocalToAbsolute({0, 0});  // in the frame's pixels
    const int left = static_cast<int>(topLeft.x) + 2;
    const int right = static_cast<int>(bar().LocalToAbsolute({0, 0}).x) - 2;
    const int top = static_cast<int>(topLeft.y);
    const int bottom = top + static_cast<int>(list.Height()) - 1;
    auto frameLines = [&] {
        const Image shown = toImage(driver.host().frame(driver.window()));
        std::vector<std::uint32_t> lines;
        for (int y : {top, bottom})
            for (int x = left; x < right; ++x) lines.push_back(shown.at(x, y));
        return lines;
    };
    const auto before = frameLines();
    // The first row (selected, so filled) straddles the top line, then stands above the
    // visible ones.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"half a row by the thumb", [&] {
             const auto grip = centre(thumb());
             const float travel = bar().Track()->Height() - thumb().Height();
             const float dy = list.ItemHeight() / 2 / maxScroll() * travel;
             driver.press(grip.x, grip.y);
             driver.move(grip.x, grip.y + dy);
             driver.release(grip.x, grip.y + dy);
         }},
        {"a row more by the arrow", [&] { driver.clickOn(*bar().MoreButton()); }},
    };
    for (const auto& [what, act] : steps) {
        SCOPED_TRACE(what);
        act();
        driver.pump();
        ASSERT_GT(list.ScrollOffset(), 1);
        EXPECT_EQ(frameLines(), before);
    }
}

// A finger pan over rows that do not fit scrolls them, and a pan that scrolls goes no
// further up the chain: the window hears only the pan's first event.
TEST_F(ListBoxScroll, APanUpTheRowsScrollsThemAndIsHandledByTheList) {
    auto& h = driver.host();
    const PointF c = centre(*list.ListItems(1));
    const float y0 = c.y + 20;
    for (int i = 0; i <= 7; ++i) {
        if (i) h.advance(0.2);
        const float y = driver.form().ClientToWindow({c.x, y0 - 5.0f * static_cast<float>(i)}).y;
        if (i == 0) h.touchDown(driver.window(), 7, c.x, y);
        else if (i == 7) h.touchUp(driver.window(), 7, c.x, y);
        else h.touchMove(driver.window(), 7, c.x, y);
        plat::Application->ProcessMessages();
    }
    driver.pump();
    EXPECT_GT(list.ScrollOffset(), 10) << "the rows follow the finger up";
    EXPECT_FLOAT_EQ(bar().Value(), list.ScrollOffset());
    EXPECT_EQ(driver.messages().size(), 1u) << "only the pan's first event, which the list never takes";
}

}  // namespace
}  // namespace showcase::testing
