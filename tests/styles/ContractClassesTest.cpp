// Every class a style text may hold reads with the properties the texts set: nothing is
// skipped, and the values arrive.

#include <gtest/gtest.h>

#include "StyleTexts.h"
#include "plat/controls/TExpanderButton.h"
#include "plat/controls/TPathLabel.h"
#include "plat/controls/TPopupBox.h"
#include "plat/controls/TScrollBar.h"
#include "plat/controls/TTrack.h"
#include "plat/styles/TCalloutRectangle.h"
#include "plat/styles/TGlowEffect.h"
#include "plat/styles/TGridLayout.h"
#include "plat/styles/TShadowEffect.h"

namespace {

using namespace plat;
using styletest::bookFrom;
using styletest::styleText;

// One row of the table. The class name also becomes the name of the test, so it has to be unique
// among the rows and a plain identifier.
struct ClassCase {
    const char* cls;
    const char* properties;  // lines of the object, indented for a part of a style object
};

// Each class as a part of one style object, with the properties the books set.
const ClassCase kClasses[] = {
    {"TGlowEffect", "Trigger = 'IsFocused=true'\nEnabled = True\nSoftness = 0.4\nGlowColor = xFF009DFA\nOpacity = 0.9"},
    {"TInnerGlowEffect", "Trigger = 'IsPressed=true'\nEnabled = True\nSoftness = 0.3\nGlowColor = x80000000\nOpacity = 0.6"},
    {"TShadowEffect",
     "Enabled = True\nDistance = 3\nDirection = 45\nSoftness = 0.3\nOpacity = 0.6\nShadowColor = claBlack"},
    {"TGridLayout", "Align = alClient\nItemWidth = 24\nItemHeight = 20\nOrientation = orVertical\nPadding.Left = 2"},
    {"TCalloutRectangle",
     "Fill.Color = claWhite\nStroke.Color = claGray\nXRadius = 3\nYRadius = 3\nCorners = [crTopLeft, crTopRight]\n"
     "Sides = [sdTop, sdLeft]\nCalloutPosition = cpBottom\nCalloutWidth = 20\nCalloutLength = 8\nCalloutOffset = 5"},
    {"TScrollBar",
     "StyleName = 'vscrollbar'\nStyleLookup = 'myscrollbar'\nAlign = alRight\nOrientation = orVertical\nMin = 0\n"
     "Max = 50\nValue = 5\nViewportSize = 10\nSmallChange = 2\nCanFocus = False\nEnabled = True\nTabOrder = 0\n"
     "Margins.Top = 1\nOpacity = 1\nVisible = True\nHitTest = True\nLocked = True"},
    {"TSmallScrollBar", "Orientation = orHorizontal\nMax = 10\nViewportSize = 2"},
    {"TTrack", "StyleName = 'vtrack'\nStyleLookup = 'scrollbarvtrackstyle'\nOrientation = orVertical\nMin = 0\nMax = 10\n"
               "Value = 2\nViewportSize = 3"},
    {"TThumb", "StyleName = 'thumb'\nStyleLookup = 'vthumbstyle'\nWidth = 8\nHeight = 20\nCanFocus = False"},
    {"TButton", "StyleName = 'topbutton'\nStyleLookup = 'scrollbartopbutton'\nCanFocus = False\nText = ''"},
    {"TSpeedButton", "StyleLookup = 'transparentcirclebuttonstyle'\nText = 'x'"},
    {"TCheckBox", "StyleLookup = 'expandercheckboxstyle'\nIsChecked = True"},
    {"TSizeGrip", "StyleName = 'sizegrip'\nAlign = alRight\nWidth = 12"},
    {"TListBox", "StyleLookup = 'transparentlistboxstyle'"},
    {"TExpanderButton", "StyleName = 'button'\nStyleLookup = 'treeviewexpanderbuttonstyle'\nIsExpanded = True"},
    {"TPopupBox", "Text = 'Choose'\nItemIndex = 1"},
    {"TPathLabel", "Data.Data = 'M 0 0 L 8 8 L 0 8 Z'\nWrapMode = pwFit"},
    {"THeader", "Align = alTop\nHeight = 20"},
};

// Puts the indent before each line and a newline after it: "A = 1\nB = 2" with two spaces becomes
// "  A = 1\n  B = 2\n". The closing null ends the last line just as a newline would, so the input
// should not end in a newline itself, or a line of bare indent follows.
std::string indented(const char* lines, const char* indent) {
    std::string out;
    std::string line;
    for (const char* p = lines;; ++p) {
        if (*p == '\n' || *p == 0) {
            out += indent + line + "\n";
            line.clear();
            if (*p == 0) break;
        } else {
            line += *p;
        }
    }
    return out;
}

class ContractClasses : public testing::TestWithParam<ClassCase> {};

// Wraps the class in a TLayout that has a style name, because FindStyle looks up by that name and
// the part itself may have none or another. The part is then reached as the holder's only child.
TEST_P(ContractClasses, ReadWithNothingSkipped) {
    const ClassCase& c = GetParam();
    // The columns matter: the holder's properties and the part's object line stand at four spaces,
    // the part's properties at six, and each "end" lines up with the object it closes.
    const std::string text = styleText(std::string("  object TLayout\n    StyleName = 'holderstyle'\n    object ") +
                                       c.cls + "\n" + indented(c.properties, "      ") + "    end\n  end\n");
    auto book = bookFrom(text);
    ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
    // Each skipped property is reported by itself, so one run shows all that a class fails to
    // take.
    for (const LoadFault& f : book->Skipped()) ADD_FAILURE() << f.describe();
    const TElement* holder = book->FindStyle("holderstyle");
    ASSERT_NE(holder, nullptr);
    // Stops the test before front(), which is undefined on an empty list.
    ASSERT_EQ(holder->ChildrenCount(), 1);
    // Compares the class the object reports for itself, so a reader that made a base class in its
    // place would fail here even with every property accepted.
    EXPECT_EQ(holder->Children().front()->ClassName(), c.cls);
}

// GoogleTest needs the names within a suite to be distinct and made of letters, digits and
// underscores. A second row for the same class would clash, so further properties belong in the
// existing row.
INSTANTIATE_TEST_SUITE_P(Books, ContractClasses, testing::ValuesIn(kClasses),
                         [](const testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.cls); });

TEST(ContractValues, ArriveWhereTheyBelong) {
    auto book = bookFrom(styleText(R"(  object TLayout
    StyleName = 'holderstyle'
    object TGlowEffect
      Softness = 0.25
      GlowColor = xFF009DFA
      Opacity = 0.5
      Enabled = False
    end
    object TShadowEffect
      Distance = 4
      Direction = 90
      ShadowColor = x80000000
    end
    object TCalloutRectangle
      CalloutPosition = cpRight
      CalloutWidth = 12
    end
    object TScrollBar
      Max = 40
      ViewportSize = 10
      Value = 35
      SmallChange = 4
    end
  end
)"));
    ASSERT_FALSE(book->LastError());
    // A reference into the book's own tree, so the book must outlive every part used below. Parts
    // are picked by position, in the order the text writes them; a new object in the text goes
    // last or shifts the indexes.
    const auto& parts = book->FindStyle("holderstyle")->Children();
    ASSERT_EQ(parts.size(), 4u);
    // A dynamic_cast to a reference throws std::bad_cast on the wrong class, so a part out of
    // place fails the test instead of being read as something it is not.
    const auto& glow = dynamic_cast<const TGlowEffect&>(*parts[0]);
    EXPECT_FLOAT_EQ(glow.Softness(), 0.25f);
    EXPECT_EQ(glow.GlowColor(), 0xFF009DFAu);
    // The text's Opacity and Enabled are read back through EffectOpacity and EffectEnabled, since
    // Opacity() belongs to the control: 0.5 must arrive in the first and leave the second at 1.
    EXPECT_FLOAT_EQ(glow.EffectOpacity(), 0.5f);
    EXPECT_FALSE(glow.EffectEnabled());
    EXPECT_FLOAT_EQ(glow.Opacity(), 1) << "the glow's opacity is its own, not the control's";
    const auto& shadow = dynamic_cast<const TShadowEffect&>(*parts[1]);
    EXPECT_FLOAT_EQ(shadow.Distance(), 4);
    EXPECT_FLOAT_EQ(shadow.Direction(), 90);
    EXPECT_EQ(shadow.ShadowColor(), 0x80000000u);
    const auto& callout = dynamic_cast<const TCalloutRectangle&>(*parts[2]);
    EXPECT_EQ(callout.CalloutPosition(), TCalloutPosition::cpRight);
    EXPECT_FLOAT_EQ(callout.CalloutWidth(), 12);
    // CalloutLength is not in the text, so this also shows that setting the width leaves the
    // length alone.
    EXPECT_FLOAT_EQ(callout.CalloutLength(), 11) << "the default";
    const auto& bar = dynamic_cast<const TScrollBar&>(*parts[3]);
    // The text asks for 35, but Max 40 less ViewportSize 10 leaves 30 as the furthest start of the
    // view. Max and ViewportSize are written before Value in this text.
    EXPECT_FLOAT_EQ(bar.Value(), 30) << "no further than Max less the viewport";
    EXPECT_FLOAT_EQ(bar.SmallChange(), 4);
}

}  // namespace
