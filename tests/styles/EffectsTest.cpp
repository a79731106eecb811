// Effects on a part, as drawn: which show, and where they fall, by kind, trigger and switch.

#include <gtest/gtest.h>

#include "StyleTexts.h"
#include "TestWindow.h"
#include "plat/controls/TCustomButton.h"

namespace {

using namespace plat;
using styletest::bookFrom;
using styletest::styleText;

// Pixels are compared exactly, so a change of this colour in the default style has to be repeated
// here.
constexpr std::uint32_t kBackground = 0xFFF3F4F6;  // the default style's window background
// Must equal the Fill.Color written in the look texts below. It is opaque, so an untouched face
// shows exactly this value.
constexpr std::uint32_t kFace = 0xFF204080;

class Effects : public styletest::TestWindow {};

// The box covers x 40 to 80 and y 40 to 70, and the samples lie on the row y = 55, half way down.
// x = 37 lies left of the face, 82 right of it, 41 just inside its left edge, 60 in its middle and
// 10 well away.
TEST_F(Effects, ShowWhereTheirKindPutsThemWhileTheirTriggerHolds) {
    struct Case {
        const char* what;
        // Written without outer indentation and without its closing "end"; the loop below adds the
        // first and the text around it the second.
        const char* effect;  // the lines of the effect object
        bool left, right;    // whether the background changes 3 px left and right of the face
        bool edgeTinted;     // whether the face changes just inside its left edge
    };
    // The first three cases differ by kind of effect. The last three would glow on both sides if
    // the trigger or the switch were ignored, so they expect no change at all; the box is never
    // given focus here.
    const Case cases[] = {
        {"a glow with no trigger", "object TGlowEffect\n  GlowColor = xFFFF0000", true, true, false},
        {"a shadow to the right", "object TShadowEffect\n  Distance = 4\n  Direction = 0", false, true, false},
        {"an inner glow", "object TInnerGlowEffect\n  GlowColor = xFFFF0000", false, false, true},
        {"a glow whose trigger does not hold", "object TGlowEffect\n  Trigger = 'IsFocused=true'", false, false, false},
        {"a glow switched off", "object TGlowEffect\n  Enabled = False", false, false, false},
        {"a glow with a trigger that cannot be read", "object TGlowEffect\n  Trigger = 'IsFocused=maybe'", false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string effect;
        for (const char* p = c.effect; *p; ++p) {
            // Six spaces go before the first character and after each line break, which puts the
            // object inside the rectangle. The test for the first character comes first, so p[-1]
            // is not read before the start of the text.
            if (p == c.effect || p[-1] == '\n') effect += "      ";
            effect += *p;
        }
        // The three "end" lines close the effect, the rectangle and the layout, in that order.
        auto book = bookFrom(styleText(std::string(R"(  object TLayout
    StyleName = 'boxstyle'
    object TRectangle
      Align = alContents
      Fill.Color = xFF204080
      Stroke.Kind = bkNone
)") + effect + "\n      end\n    end\n  end\n"));
        ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
        // A misspelt property would be skipped and might leave a part without its effect, so a
        // case expecting no effect could pass for the wrong reason.
        ASSERT_TRUE(book->Skipped().empty()) << book->Skipped().front().describe();
        form->SetStyleBook(book.get());
        auto* box = add<TStyledControl>(40, 40, 40, 30);
        box->SetStyleLookup("boxstyle");
        show();
        // Just the presence of a change is compared, not its shade, so the test does not depend on
        // how strongly an effect fades.
        EXPECT_EQ(pixel(37, 55) != kBackground, c.left);
        EXPECT_EQ(pixel(82, 55) != kBackground, c.right);
        EXPECT_EQ(pixel(41, 55) != kFace, c.edgeTinted);
        EXPECT_EQ(pixel(60, 55), kFace) << "the face's middle is left alone";
        EXPECT_EQ(pixel(10, 55), kBackground) << "nothing far away";
        delete box;
        // The form holds a plain pointer to the book, which dies at the end of this round, so it
        // is taken off first.
        form->SetStyleBook(nullptr);
        pump();
    }
}

TEST_F(Effects, AFocusGlowComesWithFocusAndGoesWithItButNotWhereFocusEffectsAreOff) {
    auto book = bookFrom(styleText(R"(  object TLayout
    StyleName = 'buttonstyle'
    object TRectangle
      Align = alContents
      Fill.Color = xFF204080
      Stroke.Kind = bkNone
      object TGlowEffect
        Trigger = 'IsFocused=true'
        GlowColor = xFFFF0000
      end
    end
  end
)"));
    form->SetStyleBook(book.get());
    // Neither button names a look; both find 'buttonstyle' in the book by their class, so they
    // differ just in the switch set below.
    auto* plain = add<TButton>(40, 40, 40, 30);
    auto* quiet = add<TButton>(140, 40, 40, 30);
    quiet->SetDisableFocusEffect(true);
    show();
    for (TButton* b : {plain, quiet}) {
        // Three pixels left of each face: 40 - 3 = 37 for the first button and 140 - 3 = 137 for
        // the second.
        const int left = static_cast<int>(b->Position()->X()) - 3;
        SCOPED_TRACE(b == plain ? "plain" : "focus effect off");
        EXPECT_EQ(pixel(left, 55), kBackground);
        form->SetFocused(b);
        pump();
        EXPECT_EQ(pixel(left, 55) != kBackground, b == plain);
        // Clearing the focus also makes the second button start from a window where nothing is
        // focused.
        form->SetFocused(nullptr);
        pump();
        EXPECT_EQ(pixel(left, 55), kBackground) << "the glow goes with the focus";
    }
}

// Glass: a part drawn translucent has as solid an outline as an opaque one, so its glow
// stays outside it instead of shining through.
TEST_F(Effects, AGlowAroundATranslucentPartStaysOutsideIt) {
    auto book = bookFrom(styleText(R"(  object TLayout
    StyleName = 'boxstyle'
    object TRectangle
      Align = alContents
      Fill.Color = x30204080
      Stroke.Kind = bkNone
      object TGlowEffect
        GlowColor = xFFFF0000
      end
    end
  end
)"));
    form->SetStyleBook(book.get());
    auto* box = add<TStyledControl>(40, 40, 40, 30);
    box->SetStyleLookup("boxstyle");
    show();
    EXPECT_NE(pixel(37, 55), kBackground) << "the glow around it";
    // x = 42 lies two pixels inside the edge, where a glow reaching inwards would show. It is
    // compared with the middle and not with a constant, because the translucent fill mixes with
    // the background.
    EXPECT_EQ(pixel(42, 55), pixel(60, 55)) << "no glow inside the glass";
}

}  // namespace
