// Controls wearing their styles: the copy in place, parts bound, size markers, text
// settings, and the look on screen.

#include <gtest/gtest.h>

#include "StyleTexts.h"
#include "TestWindow.h"
#include "plat/controls/TCustomButton.h"
#include "plat/controls/TLabel.h"
#include "plat/controls/TTrackBar.h"
#include "plat/styles/StyleLookup.h"
#include "plat/styles/TText.h"

namespace {

using namespace plat;
using styletest::bookFrom;
using styletest::styleText;

// An empty fixture; it gives the tests below a suite name of their own and access to the protected
// members of TestWindow.
class StyledControl : public styletest::TestWindow {};

TEST_F(StyledControl, WearsACopyOfItsLookBehindItsOwnChildren) {
    auto* button = add<TButton>(20, 20, 80, 22);
    auto* own = new TControl(form.get());
    own->SetParent(button);
    button->SetText("Hello");
    // Counted once the button and its own child exist, so that only the two looks applied next
    // could change the number.
    const int components = form->ComponentCount();
    button->ApplyStyleLookup();
    form->ApplyStyleLookup();
    EXPECT_EQ(form->ComponentCount(), components) << "looks are no components of the window";
    EXPECT_EQ(button->ComponentCount(), 0);
    ASSERT_NE(form->ResourceLink(), nullptr);

    TControl* look = button->ResourceLink();
    ASSERT_NE(look, nullptr);
    EXPECT_NE(look, styles::DefaultStyle().FindStyle("buttonstyle")) << "a copy, never the book's object";
    // `own` was a child before the look was applied, yet the look takes the first place and `own`
    // stays behind it in the list.
    EXPECT_EQ(button->Children().front(), look);
    EXPECT_EQ(button->Children().back(), own);
    EXPECT_EQ(look->Align(), TAlignLayout::alContents);
    // The look covers the whole button, so it must not take the pointer's hits in the button's
    // place.
    EXPECT_FALSE(look->HitTest());
    EXPECT_EQ(look->Width(), 80.0f);
    EXPECT_EQ(look->Height(), 22.0f);
    auto* text = button->FindStylePart<TText>("text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "Hello");
    EXPECT_EQ(button->TextPart(), text);
    // Resizing the control resizes its look.
    button->SetSize(120, 30);
    EXPECT_EQ(look->Width(), 120.0f);
    EXPECT_EQ(look->Height(), 30.0f);
}

TEST_F(StyledControl, PaintsTheDefaultLook) {
    add<TButton>(20, 20, 80, 22);
    show();
    // The button covers x 20 to 100 and y 20 to 42. So (2, 2) lies outside it, (24, 24) is four
    // pixels in from its corner, and (20, 31) is in its leftmost column, halfway down.
    EXPECT_EQ(pixel(2, 2), 0xFFF3F4F6u) << "window background";
    EXPECT_EQ(pixel(24, 24), 0xFFFFFFFFu) << "button face";
    EXPECT_EQ(pixel(20, 31), 0xFFC4C9D0u) << "button border";
}

TEST_F(StyledControl, TakesTheLookOfTheWindowsBookAndGoesBackWithoutOne) {
    auto book = bookFrom(styleText(R"(  object TRectangle
    StyleName = 'buttonstyle'
    Fill.Color = xFF0000FF
    Stroke.Kind = bkNone
  end
)"));
    auto* button = add<TButton>(20, 20, 80, 22);
    show();
    // Kept only for comparing addresses; nothing reads through it once the book has changed.
    const TControl* first = button->ResourceLink();
    form->SetStyleBook(book.get());
    // The test applies no look by hand here: setting the book and pumping is enough for the button
    // to change its look.
    pump();
    EXPECT_EQ(pixel(24, 24), 0xFF0000FFu);
    EXPECT_NE(button->ResourceLink(), first);
    form->SetStyleBook(nullptr);
    pump();
    EXPECT_EQ(pixel(24, 24), 0xFFFFFFFFu);
    // The button has no children of its own, so after two changes of book the look it wears now
    // must be the only one left.
    EXPECT_EQ(button->ChildrenCount(), 1) << "replaced looks are gone";
}

TEST_F(StyledControl, KeepsTheLookItHasWhenNothingIsFound) {
    auto* control = add<TStyledControl>(0, 0, 50, 50);
    control->ApplyStyleLookup();
    EXPECT_EQ(control->ResourceLink(), nullptr) << "no key of a plain styled control stands anywhere";
    control->SetStyleLookup("panelstyle");
    control->ApplyStyleLookup();
    TControl* panelLook = control->ResourceLink();
    ASSERT_NE(panelLook, nullptr);
    // A key that is found nowhere leaves the panel look on; the control is not stripped bare.
    control->SetStyleLookup("nosuchstyle");
    control->ApplyStyleLookup();
    EXPECT_EQ(control->ResourceLink(), panelLook);
}

TEST_F(StyledControl, SizeMarkersAreEvaluatedOnEveryApplication) {
    auto* trackBar = add<TTrackBar>(0, 0, 100, 30);
    trackBar->ApplyStyleLookup();
    EXPECT_EQ(trackBar->Height(), 20.0f) << "the default look fixes the height";
    // Asking for 35 has no effect here: the worn look holds the height at 20, while the width
    // stays free at 100.
    trackBar->SetHeight(35);
    EXPECT_EQ(trackBar->Height(), 20.0f) << "while the marker is worn";
    EXPECT_EQ(trackBar->Width(), 100.0f);

    // This look has a height of 50 but no marker. Applying it neither imposes the 50 nor brings
    // back the 30 the track bar was made with: it stays at the 20 the former look left, and from
    // then on SetHeight() works again.
    auto unmarked = bookFrom(styleText("  object TLayout\n    StyleName = 'trackbarstyle'\n    Height = 50\n  end\n"));
    form->SetStyleBook(unmarked.get());
    trackBar->ApplyStyleLookup();
    EXPECT_EQ(trackBar->Height(), 20.0f) << "no marker leaves the size as it was";
    trackBar->SetHeight(35);
    EXPECT_EQ(trackBar->Height(), 35.0f);

    // 'FixedSize' binds both directions to the size of the look's root object, so the 100 by 35
    // track bar becomes 70 by 26.
    auto fixedSize = bookFrom(styleText(R"(  object TLayout
    StyleName = 'trackbarstyle'
    Width = 70
    Height = 26
    object TStyleTag
      StyleName = 'FixedSize'
    end
  end
)"));
    form->SetStyleBook(fixedSize.get());
    trackBar->ApplyStyleLookup();
    EXPECT_EQ(trackBar->Width(), 70.0f);
    EXPECT_EQ(trackBar->Height(), 26.0f);
}

// Size, font style, colour and alignment all differ from what the label has or is given in the
// test, so each result shows which side it came from.
const std::string kLabelLook = R"(  object TLayout
    StyleName = 'labelstyle'
    object TText
      StyleName = 'text'
      Align = alClient
      Font.Family = 'DejaVu Sans'
      Font.Size = 9
      Font.Style = [fsItalic]
      Color = xFF00AA00
      HorzTextAlign = taCenter
    end
  end
)";

TEST_F(StyledControl, TakesOnlyTheStyledTextSettingsFromTheStyle) {
    auto book = bookFrom(styleText(kLabelLook));
    form->SetStyleBook(book.get());
    auto* label = add<TLabel>(0, 0, 200, 40);
    label->Font()->SetSize(16);
    // Only the settings in this set come from the look. Family and colour are therefore the
    // style's, while the label's size 16 wins over 9, its plain style over italic, and its leading
    // alignment over centred.
    label->SetStyledSettings({TStyledSetting::ssFamily, TStyledSetting::ssFontColor});
    label->SetText("This is a label");
    label->ApplyStyleLookup();

    const TText* text = label->TextPart();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "This is a label");
    EXPECT_EQ(text->Font()->Family(), "DejaVu Sans");
    EXPECT_EQ(text->Font()->Size(), 16.0f) << "the label keeps its own size";
    EXPECT_TRUE(text->Font()->Style().empty()) << "and its own font style";
    EXPECT_EQ(text->Color(), 0xFF00AA00u);
    EXPECT_EQ(text->HorzTextAlign(), TTextAlign::taLeading) << "and its own alignment";
    // What is taken from the style is written to the label as well, so its own properties report
    // the values on show.
    EXPECT_EQ(label->Font()->Family(), "DejaVu Sans");
    EXPECT_EQ(label->FontColor(), 0xFF00AA00u);

    // A setting the control keeps reaches the caption when it changes.
    label->Font()->SetSize(20);
    EXPECT_EQ(text->Font()->Size(), 20.0f);
    label->SetText("&Save");
    EXPECT_EQ(text->Text(), "&Save");
}

TEST_F(StyledControl, ABlackCaptionTakesTheStylesForegroundColour) {
    struct Case {
        const char* what;
        std::string look;
        TStyledSettings settings;
        std::uint32_t expected;
    };
    const std::string blackWithForeground = R"(  object TLayout
    StyleName = 'labelstyle'
    object TText
      StyleName = 'text'
      Align = alClient
      Color = claBlack
    end
    object TBrushObject
      StyleName = 'foreground'
      Brush.Color = xFF123456
    end
  end
)";
    const std::string blackAlone = R"(  object TLayout
    StyleName = 'labelstyle'
    object TText
      StyleName = 'text'
      Color = claBlack
    end
  end
)";
    const TStyledSettings colour{TStyledSetting::ssFontColor};
    // The first look has a black caption and a brush, so the brush's 123456 replaces the black.
    // Without a brush black stays black. With an empty set the label's own AA0000 wins, although
    // the look is the one from the first case.
    for (const Case& c : {Case{"black with a foreground brush", blackWithForeground, colour, 0xFF123456u},
                          Case{"black without one", blackAlone, colour, 0xFF000000u},
                          Case{"colour kept by the control", blackWithForeground, {}, 0xFFAA0000u}}) {
        auto book = bookFrom(styleText(c.look));
        form->SetStyleBook(book.get());
        auto* label = add<TLabel>(0, 0, 100, 20);
        // Neither black nor the brush's colour, so the result cannot be mistaken for one from the
        // style.
        label->SetFontColor(0xFFAA0000);
        label->SetStyledSettings(c.settings);
        label->ApplyStyleLookup();
        ASSERT_NE(label->TextPart(), nullptr) << c.what;
        EXPECT_EQ(label->TextPart()->Color(), c.expected) << c.what;
        // `book` ends with this pass of the loop, so the label wearing its look and the window's
        // link to it are both given up first.
        delete label;
        form->SetStyleBook(nullptr);
    }
}

}  // namespace
