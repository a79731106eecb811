// Controls nested in looks: their own looks found in the same book, no look taken from the
// looks they already sit in, and the track bar working a nested thumb.

#include <gtest/gtest.h>

#include "StyleTexts.h"
#include "TestWindow.h"
#include "plat/controls/TCustomButton.h"
#include "plat/controls/TExpanderButton.h"
#include "plat/controls/TListBox.h"
#include "plat/controls/TListBoxItem.h"
#include "plat/controls/TPathLabel.h"
#include "plat/controls/TScrollBar.h"
#include "plat/controls/TThumb.h"
#include "plat/controls/TTrack.h"
#include "plat/controls/TTrackBar.h"
#include "plat/styles/StyleLookup.h"

namespace {

using namespace plat;
using styletest::bookFrom;
using styletest::styleText;

// Adds a walk through nested looks to the test window, so that tests can compare which style
// object each level was made from.
class NestedControls : public styletest::TestWindow {
protected:
    // The chain of controls nested in looks below `c`, each the first styled control in the
    // look of the one before, with the style objects their looks were made from.
    static std::vector<const TControl*> nestedSources(const TStyledControl& c) {
        std::vector<const TControl*> sources;
        const TStyledControl* at = &c;
        // A control without a look ends the chain and adds nothing, so the length of the result is
        // the number of looks worn. If looks nested without end, this loop would not end either.
        while (at && at->ResourceLink()) {
            sources.push_back(at->StyleSource());
            const TStyledControl* next = nullptr;
            // A std::function is used because the search calls itself. It goes depth first and
            // leaves its result in next, which is cleared for each level.
            std::function<void(const TElement&)> find = [&](const TElement& e) {
                for (const TElement* child : e.Children()) {
                    // Also ends the loops of the outer calls once a deeper call has found a
                    // control.
                    if (next) return;
                    // The search does not enter a styled control it has found; what lies inside
                    // belongs to the next level.
                    if (auto* s = dynamic_cast<const TStyledControl*>(child)) next = s;
                    else find(*child);
                }
            };
            // Starts at the look and not at the control, so children put directly on the control
            // are not taken for parts of its look.
            find(*at->ResourceLink());
            at = next;
        }
        return sources;
    }
};

TEST_F(NestedControls, ALookHoldingAControlOfItsOwnKindDoesNotGrowForEver) {
    struct Case {
        const char* what;
        std::string text;
        const char* outerLookup;
        std::vector<const char*> chain;  // keys of the looks worn, outermost first; "*" the default style's buttonstyle
    };
    // In the first case the inner button would find 'buttonstyle' by its class, but already sits
    // in that look, so it falls back to the default style's and the chain has two entries. In the
    // second, 'onestyle' leads to 'twostyle', whose button asks for 'onestyle' again and is turned
    // to the default instead, giving three.
    const Case cases[] = {
        {"a button look holding a button", styleText(R"(  object TLayout
    StyleName = 'buttonstyle'
    object TButton
      Align = alClient
    end
  end
)"), "", {"buttonstyle", "*"}},
        {"two looks holding each other's control", styleText(R"(  object TLayout
    StyleName = 'onestyle'
    object TButton
      StyleLookup = 'twostyle'
      Align = alClient
    end
  end
  object TLayout
    StyleName = 'twostyle'
    object TButton
      StyleLookup = 'onestyle'
      Align = alClient
    end
  end
)"), "onestyle", {"onestyle", "twostyle", "*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto book = bookFrom(c.text);
        ASSERT_FALSE(book->LastError());
        form->SetStyleBook(book.get());
        auto* button = add<TButton>(10, 10, 80, 22);
        button->SetStyleLookup(c.outerLookup);
        show();
        const auto sources = nestedSources(*button);
        // Checked before the loop because the loop indexes both lists. A chain that goes on past
        // the default look would fail here as well.
        ASSERT_EQ(sources.size(), c.chain.size());
        for (std::size_t i = 0; i < sources.size(); ++i) {
            // The marker is compared as a std::string, since comparing the two character pointers
            // would compare addresses.
            const TElement* expected = std::string(c.chain[i]) == "*" ? styles::DefaultStyle().FindStyle("buttonstyle")
                                                                      : book->FindStyle(c.chain[i]);
            EXPECT_EQ(sources[i], expected) << "look " << i;
        }
        delete button;
        form->SetStyleBook(nullptr);
    }
}

TEST_F(NestedControls, ANestedControlFindsItsLookInTheSameBookByLookupOrByClass) {
    auto book = bookFrom(styleText(R"(  object TLayout
    StyleName = 'panelstyle'
    object TThumb
      StyleLookup = 'roundthumb'
      Width = 10
      Height = 10
    end
    object TTrack
      Position.Y = 20
      Width = 50
      Height = 10
    end
  end
  object TLayout
    StyleName = 'roundthumb'
  end
  object TLayout
    StyleName = 'trackstyle'
  end
)"));
    form->SetStyleBook(book.get());
    auto* panel = add<TStyledControl>(0, 0, 100, 100);
    panel->SetStyleLookup("panelstyle");
    show();
    ASSERT_NE(panel->ResourceLink(), nullptr);
    const auto& parts = panel->ResourceLink()->Children();
    // The parts come in the order of the text, the thumb first and the track second, and the
    // indexes below rely on it.
    ASSERT_EQ(parts.size(), 2u);
    // The thumb names its look, so it must get that one. The track names none and is matched by
    // its class, which leads to 'trackstyle'.
    EXPECT_EQ(dynamic_cast<TThumb*>(parts[0])->StyleSource(), book->FindStyle("roundthumb"));
    EXPECT_EQ(dynamic_cast<TTrack*>(parts[1])->StyleSource(), book->FindStyle("trackstyle"));
}

TEST_F(NestedControls, TheTrackBarWorksTheThumbOfItsLook) {
    auto book = bookFrom(styleText(R"(  object TLayout
    StyleName = 'trackbarstyle'
    Height = 20
    object TRectangle
      StyleName = 'track'
      Align = alContents
      Fill.Color = xFFDDDDDD
      Stroke.Kind = bkNone
    end
    object TThumb
      StyleName = 'thumb'
      Width = 10
      Height = 20
    end
  end
  object TRectangle
    StyleName = 'thumbstyle'
    Fill.Color = xFF0000FF
    Stroke.Kind = bkNone
  end
)"));
    form->SetStyleBook(book.get());
    // The bar is 110 wide and the thumb 10, so the thumb travels 100 pixels and one pixel is one
    // unit of the value. At the start the thumb covers x 20 to 30, with its middle at 25.
    auto* bar = add<TTrackBar>(20, 20, 110, 20);
    show();
    auto* thumb = dynamic_cast<TThumb*>(bar->ThumbPart());
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(pixel(25, 30), 0xFF0000FFu) << "the thumb wears its own look, at the start";
    // Hover, press and drag the thumb: the track bar takes the pointer, the thumb shows it.
    host.mouseMove(form->WindowHandle(), 25, 30);
    // Each pointer event is pumped before its check, so that hover and press are seen as separate
    // states.
    pump();
    EXPECT_TRUE(thumb->IsMouseOver());
    host.mouseDown(form->WindowHandle(), 25, 30);
    pump();
    EXPECT_TRUE(thumb->IsPressed());
    // From 25 to 75 is 50 pixels and so a value of 50. The thumb then covers x 70 to 80, which is
    // why the pixel at 75 must show its colour.
    host.mouseMove(form->WindowHandle(), 75, 30);
    pump();
    EXPECT_FLOAT_EQ(bar->Value(), 50);
    host.mouseUp(form->WindowHandle(), 75, 30);
    pump();
    EXPECT_FALSE(thumb->IsPressed());
    EXPECT_EQ(pixel(75, 30), 0xFF0000FFu) << "the thumb is drawn where the value put it";
    // y = 90 lies below the bar, which ends at y = 40, so the hover must end.
    host.mouseMove(form->WindowHandle(), 120, 90);
    pump();
    EXPECT_FALSE(thumb->IsMouseOver());
}

TEST_F(NestedControls, AListWhoseLookHasNoBarScrollsWithABarOfItsOwn) {
    auto book = bookFrom(styleText(R"(  object TRectangle
    StyleName = 'listboxstyle'
    Fill.Color = claWhite
  end
)"));
    form->SetStyleBook(book.get());
    auto* list = add<TListBox>(20, 20, 100, 60);
    // Ten rows are meant to be more than the 60 pixels of height can hold; without overflow the
    // bar would have no reason to show.
    for (int i = 0; i < 10; ++i) {
        auto* item = new TListBoxItem(form.get());
        item->SetText("Row");
        item->SetParent(list);
    }
    show();
    TScrollBar* bar = list->ScrollBar();
    ASSERT_NE(bar, nullptr);
    // The look is a bare rectangle with no part for a bar, so the one found must be a direct child
    // of the list.
    EXPECT_EQ(bar->Parent(), list) << "the list's own bar";
    ASSERT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->StyleSource(), styles::DefaultStyle().FindStyle("scrollbarstyle")) << "the default style's look";
    // The bar's right edge lies one pixel inside the list's, which is at 20 + 100 = 120.
    EXPECT_FLOAT_EQ(bar->LocalToAbsolute({bar->Width(), 0}).x, 119);
    // The wheel over the bar scrolls the rows.
    const gfx::PointF over = bar->LocalToAbsolute({bar->Width() / 2, bar->Height() / 2});
    host.mouseMove(form->WindowHandle(), over.x, over.y);
    // The pointer is moved over the bar first, then one wheel step of -120 must scroll by three
    // rows. The bar's value has to follow the offset, although the list did the scrolling.
    host.wheel(form->WindowHandle(), over.x, over.y, -120);
    pump();
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 3 * list->ItemHeight());
    EXPECT_FLOAT_EQ(bar->Value(), list->ScrollOffset());
}

TEST_F(NestedControls, TheTrackBarDrivesANestedTrack) {
    auto book = bookFrom(styleText(R"(  object TLayout
    StyleName = 'trackbarstyle'
    object TTrack
      StyleName = 'track'
      Align = alContents
    end
  end
  object TLayout
    StyleName = 'trackstyle'
    object TThumb
      StyleName = 'thumb'
      Width = 10
      Height = 20
    end
  end
)"));
    form->SetStyleBook(book.get());
    auto* bar = add<TTrackBar>(20, 20, 110, 20);
    // The value is set before the window is shown, so the track and its thumb must take it over
    // when their looks are made.
    bar->SetValue(30);
    show();
    ASSERT_NE(bar->ThumbPart(), nullptr) << "the track's thumb is the track bar's";
    // Again 100 pixels of travel for the thumb: 20 + 30 = 50. The thumb is not in the track bar's
    // own look but in the look of the track nested there.
    EXPECT_FLOAT_EQ(bar->ThumbPart()->LocalToAbsolute({0, 0}).x, 50);
    // A drag of the thumb: the track bar takes it, and the track follows the value.
    host.mouseMove(form->WindowHandle(), 55, 30);
    // Pressing at 55 takes the thumb by its middle. The drag to 105 adds 50 to the value of 30,
    // and the thumb's left edge ends at 20 + 80 = 100.
    host.mouseDown(form->WindowHandle(), 55, 30);
    host.mouseMove(form->WindowHandle(), 105, 30);
    host.mouseUp(form->WindowHandle(), 105, 30);
    pump();
    EXPECT_FLOAT_EQ(bar->Value(), 80);
    EXPECT_FLOAT_EQ(bar->ThumbPart()->LocalToAbsolute({0, 0}).x, 100);
}

TEST_F(NestedControls, APathLabelFillsItsGlyphWithItsLooksForegroundOrItsOwnFill) {
    struct Case {
        const char* what;
        std::string text;
        std::uint32_t expected;
    };
    // The label's own fill is red in both cases, so green in the first shows that the look's brush
    // wins. In the second the book has no 'pathlabelstyle', and the label must keep its own fill.
    const Case cases[] = {
        {"a look with a foreground brush", styleText(R"(  object TLayout
    StyleName = 'pathlabelstyle'
    object TBrushObject
      StyleName = 'foreground'
      Brush.Color = xFF00AA00
    end
  end
)"), 0xFF00AA00},
        {"a book without the key", styleText("  object TLayout\n    StyleName = 'otherstyle'\n  end\n"), 0xFFAA0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto book = bookFrom(c.text);
        form->SetStyleBook(book.get());
        auto* label = add<TPathLabel>(20, 20, 20, 20);
        label->Data()->SetData("M 0 0 L 10 0 L 10 10 L 0 10 Z");
        // The path is a 10 x 10 square, stretched here over the 20 x 20 label, so that the sample
        // at (30, 30) falls in the middle of the glyph.
        label->SetWrapMode(TPathWrapMode::pwStretch);
        label->Fill()->SetColor(0xFFAA0000);
        show();
        EXPECT_EQ(pixel(30, 30), c.expected);
        delete label;
        form->SetStyleBook(nullptr);
    }
}

// A book without the list box's key: the list wears the default style's look, and the scroll
// bar in that look wears the default style's bar too, not the book's.
TEST_F(NestedControls, ANestedControlTakesItsLookFromTheTextOfTheLookItSitsIn) {
    // The book's bar look is a decoy: the list's nested bar would wear it if it searched the
    // window's book first.
    auto book = bookFrom(styleText(R"(  object TLayout
    StyleName = 'scrollbarstyle'
    Width = 77
  end
)"));
    form->SetStyleBook(book.get());
    auto* list = add<TListBox>(20, 20, 100, 60);
    for (int i = 0; i < 10; ++i) {
        auto* item = new TListBoxItem(form.get());
        item->SetParent(list);
    }
    show();
    ASSERT_EQ(list->StyleSource(), styles::DefaultStyle().FindStyle("listboxstyle"));
    ASSERT_NE(list->ScrollBar(), nullptr);
    // Tells this bar from one that the list makes for itself, whose parent would be the list.
    EXPECT_NE(list->ScrollBar()->Parent(), list) << "the bar of the list's look";
    EXPECT_EQ(list->ScrollBar()->StyleSource(), styles::DefaultStyle().FindStyle("scrollbarstyle"));
    // A control of the window itself still takes the book's.
    auto* bar = add<TScrollBar>(200, 20, 10, 100);
    // The window is already showing, so the new bar needs the messages handled before its look can
    // be checked.
    pump();
    EXPECT_EQ(bar->StyleSource(), book->FindStyle("scrollbarstyle"));
}

}  // namespace

// The expander button's look follows IsExpanded, raised by a click and by its property.
TEST_F(NestedControls, AnExpanderButtonsLookFollowsItsExpandedState) {
    // The rectangle starts fully transparent and the animation alone brings it in, so its green
    // can be seen only after the trigger has fired. The inverse trigger must take it out again.
    auto book = bookFrom(styleText(R"(  object TLayout
    StyleName = 'expanderbuttonstyle'
    object TRectangle
      StyleName = 'button'
      Align = alContents
      Opacity = 0.000000000000000000
      Fill.Color = xFF00A000
      Stroke.Kind = bkNone
      object TFloatAnimation
        Duration = 0.100000000000000000
        PropertyName = 'Opacity'
        StartValue = 0.000000000000000000
        StopValue = 1.000000000000000000
        Trigger = 'IsExpanded=true'
        TriggerInverse = 'IsExpanded=false'
      end
    end
  end
)"));
    form->SetStyleBook(book.get());
    auto* expander = add<TExpanderButton>(10, 10, 20, 20);
    show();
    ASSERT_NE(expander->ResourceLink(), nullptr);
    // The closed colour is read from the window rather than written down, because what shows
    // through the transparent part is not set by this look.
    const std::uint32_t closed = pixel(20, 20);
    EXPECT_NE(closed, 0xFF00A000u);
    // The first click must expand and the second collapse, so both directions of the animation are
    // run.
    for (bool expanded : {true, false}) {
        host.click(form->WindowHandle(), 20, 20);
        pump();
        // The click is handled first, which starts the animation; then 0.2 seconds pass, more than
        // its 0.1, so the pixel is read at the end value.
        advance(0.2);
        EXPECT_EQ(expander->IsExpanded(), expanded);
        EXPECT_EQ(pixel(20, 20), expanded ? 0xFF00A000u : closed);
    }
    // Set from outside, the look follows too.
    expander->SetIsExpanded(true);
    // No click is involved here, so the change of the property alone must fire the trigger.
    advance(0.2);
    EXPECT_EQ(pixel(20, 20), 0xFF00A000u);
}
