// Switching the window's book as the user does it, through the switcher on the real window:
// one assignment per selection, the background at once and every shown control in the
// next frame, hidden controls only when shown, the combo box's list in the book of the
// moment it opens, a book's new text restyling the window that follows it, and a book that
// cannot be read leaving the default look.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "FrameImage.h"
#include "ShowcaseDriver.h"
#include "plat/controls/TListBoxItem.h"
#include "plat/styles/TStyleBook.h"

namespace showcase::testing {
namespace {

// A small book of distinct flat colours: the background, buttons and list rows, the
// combo box's pop-up and its list; everything else falls back to the default style.
std::string fixtureBook(const char* background, const char* button) {
    std::string t = "object TLayout\n  Align = alClient\n";
    t += "  object TRectangle\n    StyleName = 'backgroundstyle'\n    Fill.Color = " + std::string(background) +
         "\n    Stroke.Kind = bkNone\n  end\n";
    t += "  object TLayout\n    StyleName = 'buttonstyle'\n    Width = 80.000000000000000000\n"
         "    Height = 22.000000000000000000\n"
         "    object TRectangle\n      StyleName = 'background'\n      Align = alContents\n      Fill.Color = " +
         std::string(button) +
         "\n      Stroke.Kind = bkNone\n    end\n"
         "    object TText\n      StyleName = 'text'\n      Align = alClient\n      Color = claWhite\n    end\n"
         "  end\n";
    t += R"(  object TLayout
    StyleName = 'listboxitemstyle'
    Width = 96.000000000000000000
    Height = 19.000000000000000000
    object TRectangle
      StyleName = 'selection'
      Align = alContents
      Opacity = 0.000000000000000000
      Fill.Color = xFF00C000
      Stroke.Kind = bkNone
      object TFloatAnimation
        Duration = 0.100000000000000000
        PropertyName = 'Opacity'
        StartValue = 0.000000000000000000
        StopValue = 1.000000000000000000
        Trigger = 'IsSelected=true'
        TriggerInverse = 'IsSelected=false'
      end
    end
    object TText
      StyleName = 'text'
      Align = alClient
      Color = claWhite
    end
  end
  object TRectangle
    StyleName = 'combopopupstyle'
    Fill.Color = xFF101010
    Stroke.Kind = bkNone
  end
  object TLayout
    StyleName = 'transparentlistboxstyle'
    object TLayout
      StyleName = 'content'
      Align = alClient
    end
  end
end
)";
    return t;
}

constexpr std::uint32_t kBackground = 0xFF204060, kButton = 0xFF3070A0, kSelection = 0xFF00C000;

// Whether `look` was copied from an object of `book`'s tree.
bool fromBook(const plat::TControl* look, const plat::TStyleBook& book) {
    for (const plat::TElement* e = look; e; e = e->Parent())
        if (e == book.Root()) return true;
    return false;
}

// Every switch the handler was asked for, with the window's book right after it.
struct HandlerCall {
    plat::TObject* sender;
    bool checked;
    plat::TStyleBook* bookAfter;
};
std::vector<HandlerCall>& calls() {
    static std::vector<HandlerCall> c;
    return c;
}

class StyleSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(f.StyleBook1->LoadStyleText(fixtureBook("xFF204060", "xFF3070A0")));
        calls().clear();
        // Every switcher button reports to the window's own handler through a recorder.
        for (plat::TRadioButton* b : switcher()) {
            b->OnChange = plat::TNotifyEvent(b, [](plat::TObject*, plat::TObject* sender) {
                auto* button = dynamic_cast<plat::TRadioButton*>(sender);
                Form1->RadioButtonStyleChange(sender);
                calls().push_back({sender, button && button->IsChecked(), Form1->StyleBook()});
            });
        }
    }
    std::vector<plat::TRadioButton*> switcher() const {
        return {f.RadioButton10, f.RadioButton4, f.RadioButton5, f.RadioButton6,
                f.RadioButton7, f.RadioButton8, f.RadioButton9};
    }
    std::uint32_t at(float x, float y) const {
        const plat::gfx::PointF w = driver.form().ClientToWindow({x, y});
        return driver.host().frame(driver.window()).pixel(static_cast<int>(w.x), static_cast<int>(w.y));
    }
    // A stretch of the window right of the panel that only the background paints.
    std::uint32_t background() const { return at(560, 200); }
    std::uint32_t buttonFill(const plat::TControl& b) const {
        const auto r = b.AbsoluteRect();
        const plat::gfx::PointF p = f.WindowToClient({r.left + 3, r.bottom - 3});
        return at(p.x, p.y);
    }
    // The menu bar's pixels: the system's look, whatever the book.
    std::vector<std::uint32_t> menuBar() const {
        const auto& frame = driver.host().frame(driver.window());
        std::vector<std::uint32_t> bar;
        for (int y = 0; y < f.MenuBarHeight(); ++y)
            for (int x = 0; x < frame.width; ++x) bar.push_back(frame.pixel(x, y));
        return bar;
    }
    std::uint32_t rowFill(const plat::TControl& row) const {
        const auto r = row.AbsoluteRect();
        const plat::gfx::PointF p = f.WindowToClient({r.right - 4, (r.top + r.bottom) / 2});
        return at(p.x, p.y);
    }

    ShowcaseDriver driver;
    TForm1& f = driver.form();
};

TEST_F(StyleSwitch, EachSelectionAssignsOnceAndTheWholeWindowChangesInTheNextFrame) {
    const std::uint32_t defaultBackground = background(), defaultButton = buttonFill(*f.Button1);
    ASSERT_NE(defaultBackground, kBackground);
    const std::vector<std::uint32_t> systemMenu = menuBar();
    ASSERT_FALSE(systemMenu.empty());
    struct Step {
        plat::TRadioButton* button;
        plat::TStyleBook* book;
        std::uint32_t background, buttonFill;
    };
    for (const Step& s : {Step{f.RadioButton4, f.StyleBook1, kBackground, kButton},
                          Step{f.RadioButton10, nullptr, defaultBackground, defaultButton}}) {
        SCOPED_TRACE(s.button->Text());
        calls().clear();
        driver.clickOn(*s.button);
        // The button before it raised its change unchecked and changed nothing; then this one.
        ASSERT_EQ(calls().size(), 2u);
        EXPECT_FALSE(calls()[0].checked);
        EXPECT_NE(calls()[0].sender, s.button);
        EXPECT_EQ(calls()[0].bookAfter, s.book == nullptr ? f.StyleBook1 : nullptr);
        EXPECT_EQ(calls()[1].sender, s.button);
        EXPECT_EQ(calls()[1].bookAfter, s.book);
        driver.move(630, 440);
        EXPECT_EQ(background(), s.background);
        EXPECT_EQ(buttonFill(*f.Button1), s.buttonFill);
        EXPECT_EQ(buttonFill(*f.Button5), s.buttonFill);
        EXPECT_TRUE(menuBar() == systemMenu) << "the menu bar took a look from the book";
    }
    // The checked one again: no change, no call.
    calls().clear();
    driver.clickOn(*f.RadioButton10);
    EXPECT_TRUE(calls().empty());
}

TEST_F(StyleSwitch, TheBackgroundChangesAtOnceAndTheControlsInOneRepaint) {
    const auto presents = driver.host().presentCount(driver.window());
    f.SetStyleBook(f.StyleBook1);
    // Before any paint: the background wears the book, the controls only know they must look.
    EXPECT_TRUE(fromBook(f.StyleSource(), *f.StyleBook1));
    EXPECT_FALSE(fromBook(f.Button1->StyleSource(), *f.StyleBook1));
    EXPECT_TRUE(f.Button1->NeedsStyleLookup());
    EXPECT_TRUE(f.ListBoxItem4->NeedsStyleLookup());
    driver.pump();
    EXPECT_EQ(driver.host().presentCount(driver.window()), presents + 1) << "one switch, one frame";
    for (plat::TControl* c : std::vector<plat::TControl*>{f.Button1, f.SpeedButton2, f.ListBoxItem4, f.Panel1}) {
        auto* styled = dynamic_cast<plat::TStyledControl*>(c);
        ASSERT_NE(styled, nullptr);
        EXPECT_FALSE(styled->NeedsStyleLookup()) << c->Name();
    }
    EXPECT_TRUE(fromBook(f.Button1->StyleSource(), *f.StyleBook1));
    EXPECT_TRUE(fromBook(f.ListBoxItem4->StyleSource(), *f.StyleBook1));
    // A key the book lacks is taken from the default style, for that control alone.
    EXPECT_FALSE(fromBook(f.Panel1->StyleSource(), *f.StyleBook1));
}

TEST_F(StyleSwitch, AHiddenControlLooksAgainOnlyWhenShown) {
    f.Button5->SetVisible(false);
    driver.pump();
    driver.clickOn(*f.RadioButton4);
    EXPECT_TRUE(f.Button5->NeedsStyleLookup()) << "a hidden control was restyled";
    EXPECT_FALSE(fromBook(f.Button5->StyleSource(), *f.StyleBook1));
    f.Button5->SetVisible(true);
    driver.pump();
    EXPECT_FALSE(f.Button5->NeedsStyleLookup());
    EXPECT_EQ(buttonFill(*f.Button5), kButton);
}

TEST_F(StyleSwitch, TheComboBoxListWearsTheBookOfTheMomentItOpens) {
    auto openAndReadSelectedRow = [&] {
        driver.clickOn(*f.ComboBox1);
        EXPECT_TRUE(f.ComboBox1->IsDroppedDown());
        driver.move(630, 440);
        const std::uint32_t fill = rowFill(*f.ListBoxItem1);
        driver.key(plat::host::Key::Escape);
        EXPECT_FALSE(f.ComboBox1->IsDroppedDown());
        return fill;
    };
    ASSERT_TRUE(f.ListBoxItem1->IsSelected());
    const std::uint32_t underDefault = openAndReadSelectedRow();
    ASSERT_NE(underDefault, kSelection);
    driver.clickOn(*f.RadioButton4);
    EXPECT_EQ(openAndReadSelectedRow(), kSelection) << "the list keeps the look of its first opening";
    driver.clickOn(*f.RadioButton10);
    EXPECT_EQ(openAndReadSelectedRow(), underDefault) << "the list keeps the book after it was left";
    // The rows' selections ran on copies: the book's own selection is as it was read.
    auto* selection = dynamic_cast<const plat::TControl*>(f.StyleBook1->FindStyle("selection"));
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->Opacity(), 0.0f);
}

TEST_F(StyleSwitch, ANewTextInTheFollowedBookRestylesTheWindow) {
    driver.clickOn(*f.RadioButton4);
    driver.move(630, 440);
    ASSERT_EQ(background(), kBackground);
    ASSERT_TRUE(f.StyleBook1->LoadStyleText(fixtureBook("xFF602040", "xFFA03070")));
    driver.pump();
    EXPECT_EQ(background(), 0xFF602040u);
    EXPECT_EQ(buttonFill(*f.Button2), 0xFFA03070u);
    // A book the window does not follow changes nothing on it.
    ASSERT_TRUE(f.StyleBook2->LoadStyleText(fixtureBook("xFF000000", "xFF000000")));
    driver.pump();
    EXPECT_EQ(background(), 0xFF602040u);
}

TEST_F(StyleSwitch, AnUnreadableOrGoneBookLeavesTheDefaultLook) {
    driver.move(630, 440);
    const std::uint32_t defaultBackground = background(), defaultButton = buttonFill(*f.Button1);
    EXPECT_FALSE(f.StyleBook1->LoadStyleText("object TLayout\n  object TRectangle\n"));
    EXPECT_TRUE(f.StyleBook1->IsEmpty());
    driver.clickOn(*f.RadioButton4);
    ASSERT_EQ(f.StyleBook(), f.StyleBook1);
    driver.move(630, 440);
    EXPECT_EQ(background(), defaultBackground);
    EXPECT_EQ(buttonFill(*f.Button1), defaultButton);
    EXPECT_TRUE(driver.messages().empty()) << "an unreadable book is refused silently";
    // A book that goes while worn takes the window back to the default style with it.
    {
        plat::TStyleBook passing(nullptr);
        ASSERT_TRUE(passing.LoadStyleText(fixtureBook("xFF204060", "xFF3070A0")));
        f.SetStyleBook(&passing);
        driver.pump();
        ASSERT_EQ(background(), kBackground);
    }
    EXPECT_EQ(f.StyleBook(), nullptr);
    driver.pump();
    EXPECT_EQ(background(), defaultBackground);
}

}  // namespace
}  // namespace showcase::testing
