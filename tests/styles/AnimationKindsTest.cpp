// Gradient and key-framed animations in a copied look, run by a state on the scene clock.

#include <gtest/gtest.h>

#include "StyleTexts.h"
#include "TestWindow.h"
#include "plat/controls/TCustomButton.h"
#include "plat/graphics/Color.h"
#include "plat/styles/TRectangle.h"

namespace {

using namespace plat;

// The keys stand out of order, and the second has no Key line: the tests count on it being 0, the
// start of the run. Both animations last 0.25 s, so advance(0.125) is half a run.
const std::string kLook = styletest::styleText(R"(  object TRectangle
    StyleName = 'buttonstyle'
    Fill.Kind = bkGradient
    Stroke.Kind = bkNone
    object TGradientAnimation
      Duration = 0.250000000000000000
      PropertyName = 'Fill.Gradient'
      StartValue.Points = <
        item
          Color = claWhite
        end
        item
          Color = claWhite
          Offset = 1.000000000000000000
        end>
      StopValue.Points = <
        item
          Color = xFF0000FF
        end
        item
          Color = xFFFF0000
          Offset = 1.000000000000000000
        end>
      Trigger = 'IsMouseOver=true'
      TriggerInverse = 'IsMouseOver=false'
    end
    object TFloatKeyAnimation
      Duration = 0.250000000000000000
      PropertyName = 'Opacity'
      Keys = <
        item
          Key = 1.000000000000000000
          Value = 0.750000000000000000
        end
        item
          Value = 1.000000000000000000
        end
        item
          Key = 0.500000000000000000
          Value = 0.500000000000000000
        end>
      Trigger = 'IsPressed=true'
      TriggerInverse = 'IsPressed=false'
    end
  end
)");

class AnimationKinds : public styletest::TestWindow {
protected:
    void SetUp() override {
        TestWindow::SetUp();
        book = styletest::bookFrom(kLook);
        ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
        // The message after << is evaluated only when the check fails, so front() is not reached
        // on an empty list.
        ASSERT_TRUE(book->Skipped().empty()) << book->Skipped().front().describe();
        form->SetStyleBook(book.get());
        button = add<TButton>(0, 0, 40, 20);
        show();
    }
    // The form holds a bare pointer to the book. Members of this class are destroyed before those
    // of its base, so without this reset the book would go while the form still pointed at it.
    void TearDown() override {
        form.reset();
        TestWindow::TearDown();
    }
    // The cast is unchecked: it holds because the root of 'buttonstyle' in kLook is a TRectangle.
    // A change of that root's class must be made here too.
    TRectangle& face() const { return *static_cast<TRectangle*>(button->ResourceLink()); }

    std::unique_ptr<TStyleBook> book;
    TButton* button = nullptr;
};

TEST_F(AnimationKinds, AGradientRunsStopByStop) {
    button->SetIsMouseOver(true);
    advance(0.125);
    const TGradient& g = *face().Fill()->Gradient();
    ASSERT_EQ(g.PointCount(), 2);
    EXPECT_EQ(g.Point(0)->Color(), gfx::interpolateColor(0xFFFFFFFF, 0xFF0000FF, 0.5f));
    EXPECT_EQ(g.Point(1)->Color(), gfx::interpolateColor(0xFFFFFFFF, 0xFFFF0000, 0.5f));
    advance(0.125);
    EXPECT_EQ(g.Point(0)->Color(), 0xFF0000FFu);
    EXPECT_EQ(g.Point(1)->Color(), 0xFFFF0000u);
    EXPECT_EQ(g.Point(1)->Offset(), 1.0f);
    // On screen: blue at the top running to red at the bottom.
    EXPECT_GT(gfx::blueOf(pixel(20, 0)), 0xF0);
    // Rows 0 and 19 are the first and last of the 20 px button. A pixel's centre lies half a pixel
    // inside, at 0.5 / 20 = 2.5% of the run, where red is already about 6 of 255; hence limits
    // rather than exact colours.
    EXPECT_LT(gfx::redOf(pixel(20, 0)), 0x10);
    EXPECT_GT(gfx::redOf(pixel(20, 19)), 0xF0);
    EXPECT_LT(gfx::blueOf(pixel(20, 19)), 0x10);
}

TEST_F(AnimationKinds, KeysGiveTheValueAtTheirPointOfTheRunWhateverTheirOrderInTheText) {
    EXPECT_EQ(face().Opacity(), 1.0f) << "at rest: the first key";
    button->SetIsPressedState(true);
    // A quarter of the run lies midway between key 0 (1.0) and key 0.5 (0.5), giving 0.75. The
    // next step lands on key 0.5 itself, and the last on key 1, which climbs back to 0.75.
    advance(0.0625);
    EXPECT_FLOAT_EQ(face().Opacity(), 0.75f);
    advance(0.0625);
    EXPECT_FLOAT_EQ(face().Opacity(), 0.5f);
    advance(0.125);
    EXPECT_FLOAT_EQ(face().Opacity(), 0.75f);
}

}  // namespace
