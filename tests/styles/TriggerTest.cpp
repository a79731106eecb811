// Style animations driven by the control's states on the scene clock.

#include <gtest/gtest.h>

#include "StyleTexts.h"
#include "TestWindow.h"
#include "plat/controls/TCheckBox.h"
#include "plat/controls/TCustomButton.h"
#include "plat/controls/TListBoxItem.h"
#include "plat/graphics/Color.h"
#include "plat/styles/TColorAnimation.h"
#include "plat/styles/TRectangle.h"
#include "plat/styles/Trigger.h"
#include "plat/testkit/ControlStates.h"

namespace {

using namespace plat;
using styletest::bookFrom;
using styletest::styleText;

// The top byte is alpha, followed by red, green and blue.
constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBlue = 0xFF0000FF;

// The face turns from white to blue over 0.2 s while the pointer is over the button.
const std::string kHoverLook = styleText(R"(  object TRectangle
    StyleName = 'buttonstyle'
    Fill.Color = claWhite
    Stroke.Kind = bkNone
    object TColorAnimation
      Duration = 0.200000000000000000
      PropertyName = 'Fill.Color'
      StartValue = claWhite
      StopValue = xFF0000FF
      Trigger = 'IsMouseOver=true'
      TriggerInverse = 'IsMouseOver=false'
    end
  end
)");

// Gives each test a button whose face shows how far its hover animation has run. The book is set
// before the button is added, so the first look the button gets is already the animated one. Tests
// then change a state, move the scene clock with advance() and read face().
class Triggers : public styletest::TestWindow {
protected:
    void SetUp() override {
        TestWindow::SetUp();
        book = bookFrom(kHoverLook);
        // Stops here when the style text does not parse, so that the message names the reason and
        // no later colour check fails in its stead. describe() is evaluated only on failure, when
        // there is an error to describe.
        ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
        form->SetStyleBook(book.get());
        button = add<TButton>(20, 20, 80, 22);
    }
    void TearDown() override {
        // The window goes before the base class tears down, and before `book`, a member that lives
        // until the fixture itself is destroyed.
        form.reset();
        TestWindow::TearDown();
    }
    // Needs a look to be worn, with a TRectangle as its root as in kHoverLook; the cast checks
    // neither.
    std::uint32_t face() const { return static_cast<TRectangle*>(button->ResourceLink())->Fill()->Color(); }
    bool running() const { return animations.hasRunning(); }

    std::unique_ptr<TStyleBook> book;
    TButton* button = nullptr;
};

TEST_F(Triggers, ARunTakesItsDurationOnTheSceneClockAndEndsOnTheStopValue) {
    show();
    ASSERT_EQ(face(), kWhite);
    // The pointer is moved through the host to a point inside the button, so this test covers the
    // way from input to state; the others set the state directly.
    host.mouseMove(form->WindowHandle(), 30, 30);
    pump();
    ASSERT_TRUE(button->IsMouseOver());
    EXPECT_TRUE(running());
    EXPECT_EQ(face(), kWhite) << "no time has passed";
    EXPECT_LE(animations.nextDue(), host.now() + AnimationClock::kFrameInterval);

    // Half of the 0.2 s has passed, so the colour is halfway; the next 0.1 s completes the run.
    advance(0.1);
    EXPECT_EQ(face(), gfx::interpolateColor(kWhite, kBlue, 0.5f));
    advance(0.1);
    EXPECT_EQ(face(), kBlue);
    EXPECT_FALSE(running());
    EXPECT_EQ(pixel(24, 24), kBlue) << "what the screen shows";
}

TEST_F(Triggers, TheInverseTriggerRunsBackToTheStartValue) {
    show();
    button->SetIsMouseOver(true);
    // Longer than the 0.2 s run, so the face rests on blue before the way back starts.
    advance(0.25);
    ASSERT_EQ(face(), kBlue);
    button->SetIsMouseOver(false);
    EXPECT_TRUE(running());
    advance(0.1);
    EXPECT_EQ(face(), gfx::interpolateColor(kWhite, kBlue, 0.5f));
    advance(0.1);
    EXPECT_EQ(face(), kWhite);
    EXPECT_FALSE(running());
}

TEST_F(Triggers, TurningBackMidwayGoesOnFromWhereTheValueStands) {
    show();
    button->SetIsMouseOver(true);
    advance(0.1);
    button->SetIsMouseOver(false);
    // After 0.1 s the run stands at 0.5, and reversing keeps that value. The way back goes at the
    // same pace: 0.05 s brings it to 0.25 and another 0.05 s to white, so it takes 0.1 s and not
    // the full duration.
    EXPECT_EQ(face(), gfx::interpolateColor(kWhite, kBlue, 0.5f)) << "no jump to either end";
    advance(0.05);
    EXPECT_EQ(face(), gfx::interpolateColor(kWhite, kBlue, 0.25f));
    advance(0.05);
    EXPECT_EQ(face(), kWhite);
    EXPECT_FALSE(running());
}

TEST_F(Triggers, ALookAppliedWhileTheStateHoldsShowsItsEndAtOnce) {
    // Raised before show(), so the trigger already holds when the look appears and there is no
    // change of state to animate.
    button->SetIsMouseOver(true);
    show();
    EXPECT_EQ(face(), kBlue);
    EXPECT_FALSE(running());
}

TEST_F(Triggers, AControlThatIsNotShownGetsTheEndValueWithoutATween) {
    show();
    // Hidden after its look was applied, so the trigger still acts, but the value is set in one
    // step and the clock gets nothing to run.
    button->SetVisible(false);
    button->SetIsMouseOver(true);
    EXPECT_EQ(face(), kBlue);
    EXPECT_FALSE(running());
}

TEST_F(Triggers, DelayHoldsTheRunBack) {
    // Changes the animation in the book itself, before show(), so the copy the button wears has
    // the delay too. It is the first child because the rectangle in kHoverLook has no other.
    auto* fade = dynamic_cast<TColorAnimation*>(book->FindStyle("buttonstyle")->Children().front());
    ASSERT_NE(fade, nullptr);
    fade->SetDelay(0.125f);
    show();
    const double start = host.now();
    button->SetIsMouseOver(true);
    EXPECT_DOUBLE_EQ(animations.nextDue(), start + 0.125);
    // Half of the delay, so nothing moves yet. The next step brings the total to 0.225 s; less the
    // delay of 0.125 s that is 0.1 s of running, half the duration.
    advance(0.0625);
    EXPECT_EQ(face(), kWhite);
    advance(0.1625);
    EXPECT_EQ(face(), gfx::interpolateColor(kWhite, kBlue, 0.5f));
    advance(0.1);
    EXPECT_EQ(face(), kBlue);
}

TEST_F(Triggers, DestroyingARunningLookLeavesTheClock) {
    show();
    button->SetIsMouseOver(true);
    ASSERT_TRUE(running());
    delete button;
    EXPECT_FALSE(running());
    // Moves the clock on once more: an animation still registered would now write to an object
    // that is gone.
    advance(0.1);
}

// An untriggered animation, enabled in the text, runs from the moment its look is applied.
std::string pulseLook(bool loop) {
    // Each direction takes 0.25 s, so out and back takes 0.5 s. The loop line goes in ahead of the
    // animation's closing "end".
    return styleText(std::string(R"(  object TRectangle
    StyleName = 'panelstyle'
    object TFloatAnimation
      Duration = 0.250000000000000000
      PropertyName = 'Opacity'
      StartValue = 1.000000000000000000
      StopValue = 0.500000000000000000
      AutoReverse = True
      Enabled = True
)") + (loop ? "      Loop = True\n" : "") + "    end\n  end\n");
}

TEST_F(Triggers, AnEnabledAnimationRunsOutAndBackOnceItsLookIsApplied) {
    auto pulse = bookFrom(pulseLook(false));
    form->SetStyleBook(pulse.get());
    auto* panel = add<TStyledControl>(0, 0, 50, 50);
    panel->SetStyleLookup("panelstyle");
    show();
    ASSERT_NE(panel->ResourceLink(), nullptr);
    EXPECT_TRUE(running());
    advance(0.25);
    EXPECT_EQ(panel->ResourceLink()->Opacity(), 0.5f);
    advance(0.25);
    EXPECT_EQ(panel->ResourceLink()->Opacity(), 1.0f);
    EXPECT_FALSE(running());
    EXPECT_EQ(static_cast<TControl*>(pulse->FindStyle("panelstyle"))->Opacity(), 1.0f) << "the book's own never runs";
    // `pulse` is local and ends before TearDown() drops the window, so the window gets the
    // fixture's book back first.
    form->SetStyleBook(book.get());
}

TEST_F(Triggers, ALoopingAnimationKeepsRunningUntilItsLookGoes) {
    auto pulse = bookFrom(pulseLook(true));
    form->SetStyleBook(pulse.get());
    auto* panel = add<TStyledControl>(0, 0, 50, 50);
    panel->SetStyleLookup("panelstyle");
    show();
    // Three legs of 0.25 s: out, back and out again, which ends at 0.5. The fourth leg returns to
    // 1.0, and the animation still does not stop.
    advance(0.75);
    EXPECT_TRUE(running());
    EXPECT_EQ(panel->ResourceLink()->Opacity(), 0.5f);
    advance(0.25);
    EXPECT_EQ(panel->ResourceLink()->Opacity(), 1.0f);
    // This book has no 'panelstyle', so the panel cannot keep the pulsing look from `pulse`;
    // pump() lets the change take effect.
    form->SetStyleBook(book.get());
    pump();
    EXPECT_FALSE(running()) << "the replaced look took its animation along";
}

// --- trigger texts --------------------------------------------------------------------

TEST(TriggerText, MatchesWhenEveryConditionHolds) {
    TButton button(nullptr);
    // Blanks, letter case and a closing semicolon make no difference, and names() below finds the
    // state whatever its case in the text.
    auto trigger = styles::Trigger::parse(" IsMouseOver = TRUE ; ispressed=false;");
    ASSERT_TRUE(trigger);
    EXPECT_TRUE(trigger->names("IsPressed"));
    EXPECT_FALSE(trigger->names("IsFocused"));
    EXPECT_FALSE(trigger->matches(button));
    button.SetIsMouseOver(true);
    EXPECT_TRUE(trigger->matches(button));
    button.SetIsPressed(true);
    EXPECT_FALSE(trigger->matches(button));

    auto unknownState = styles::Trigger::parse("IsDragOver=false");
    ASSERT_TRUE(unknownState);
    EXPECT_FALSE(unknownState->matches(button)) << "a state the control lacks never holds";
    EXPECT_FALSE(styles::Trigger::parse("")->matches(button));
}

// A state holds only on a control that has it: a check box is unchecked, a button is neither.
TEST(TriggerText, AStateHoldsOnlyOnControlsThatHaveIt) {
    TButton button(nullptr);
    TCheckBox box(nullptr);
    TListBoxItem item(nullptr);
    struct Case {
        const char* trigger;
        bool onButton, onBox, onItem;
    };
    // Conditions are joined by "and": with "IsMouseOver=false;IsChecked=false" the button meets
    // the first but has no checked state, so only the box matches. A name no control has, such as
    // IsHovered, still parses but matches nowhere.
    for (const Case& c : {Case{"IsChecked=false", false, true, false}, Case{"ISCHECKED=False", false, true, false},
                          Case{"IsSelected=false", false, false, true}, Case{"IsMouseOver=false", true, true, true},
                          Case{"IsMouseOver=false;IsChecked=false", false, true, false},
                          Case{"IsMouseOver=true;IsMouseOver=false", false, false, false},
                          Case{"IsVisible=true;IsEnabled=true", true, true, true}, Case{"IsHovered=false", false, false, false}}) {
        SCOPED_TRACE(c.trigger);
        auto trigger = styles::Trigger::parse(c.trigger);
        ASSERT_TRUE(trigger);
        EXPECT_EQ(trigger->matches(button), c.onButton);
        EXPECT_EQ(trigger->matches(box), c.onBox);
        EXPECT_EQ(trigger->matches(item), c.onItem);
    }
    box.SetIsChecked(true);
    EXPECT_TRUE(styles::Trigger::parse("IsChecked=true")->matches(box));
    // Any control may raise a state it did not declare; from then on it has it.
    EXPECT_FALSE(styles::Trigger::parse("IsDragOver=true")->matches(button));
    plat::testkit::ControlStates::Set(button, ControlState::DragOver, true);
    EXPECT_TRUE(styles::Trigger::parse("IsDragOver=true")->matches(button));
}

TEST(TriggerText, RefusesMalformedConditionsWithAReason) {
    // In turn: no value, a value other than true or false, no name, and a good condition followed
    // by a bad one, which spoils the whole text.
    for (const char* text : {"IsMouseOver", "IsMouseOver=yes", "=true", "IsMouseOver=true;IsPressed"}) {
        std::string why;
        EXPECT_FALSE(styles::Trigger::parse(text, &why)) << text;
        EXPECT_NE(why.find("trigger condition"), std::string::npos) << text;
    }
    TColorAnimation animation(nullptr);
    // The setter returns no result; the reason is kept in TriggerError().
    animation.SetTrigger("IsMouseOver=maybe");
    EXPECT_FALSE(animation.TriggerError().empty());
}

}  // namespace
