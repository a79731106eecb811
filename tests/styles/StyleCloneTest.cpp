// Copies of style objects: complete, independent of the book, owned as a unit.

#include <gtest/gtest.h>

#include <memory>

#include "StyleTexts.h"
#include "plat/controls/Registration.h"
#include "plat/controls/TCustomButton.h"
#include "plat/styles/StyleClone.h"
#include "plat/styles/TColorAnimation.h"
#include "plat/styles/TFloatAnimation.h"
#include "plat/styles/TLayout.h"
#include "plat/styles/TPath.h"
#include "plat/styles/TRectangle.h"
#include "plat/styles/TText.h"

namespace {

using namespace plat;

// Gives null both when no part has the name and when the part is of another class, so a test must
// check the result before using it unless the fixture's text guarantees the part.
template <class T>
T* part(const TElement& root, const char* name) {
    return dynamic_cast<T*>(root.FindStyleResource(name));
}

// Looks at direct children only, in their order. The animations here have no StyleName, so part()
// cannot reach them; they are found by class below the part they belong to.
template <class T>
T* firstChildOf(const TElement& e) {
    for (TElement* c : e.Children())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

class StyleClone : public testing::Test {
protected:
    void SetUp() override {
        book = styletest::bookFrom(styletest::styleText(styletest::kButtonStyle));
        // An ASSERT inside SetUp keeps the test body from running, so the tests may use source
        // without checking it.
        ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
        source = book->FindStyle("buttonstyle");
        ASSERT_NE(source, nullptr);
    }
    std::unique_ptr<TStyleBook> book;
    // Points into the book, which owns the object; it is valid only as long as the book keeps its
    // text.
    TElement* source = nullptr;
};

TEST_F(StyleClone, CopiesEveryStoredValueOfEveryPart) {
    std::unique_ptr<TControl> copy = styles::CloneStyle(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->StyleName(), "buttonstyle");
    EXPECT_EQ(copy->Width(), 80.0f);

    auto* bg = part<TRectangle>(*copy, "background");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->Fill()->Kind(), TBrushKind::bkGradient);
    ASSERT_EQ(bg->Fill()->Gradient()->PointCount(), 3);
    // The middle one of three points is checked because the default gradient has just two: a copy
    // that fell back to the defaults could not have it.
    EXPECT_EQ(bg->Fill()->Gradient()->Point(1)->Color(), 0xFF006BBBu);
    EXPECT_EQ(bg->Fill()->Gradient()->Point(1)->Offset(), 0.5f);
    EXPECT_EQ(bg->Stroke()->Color(), 0xFF303030u);
    EXPECT_EQ(bg->XRadius(), 3.0f);
    EXPECT_EQ(bg->Align(), TAlignLayout::alContents);

    // The hover and pressed rectangles come first among the children of the background and their
    // own animations lie a level deeper, so this finds the focus animation.
    auto* focus = firstChildOf<TColorAnimation>(*bg);
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->PropertyName(), "Stroke.Color");
    EXPECT_EQ(focus->StopValue(), 0xFF009DFAu);
    EXPECT_EQ(focus->Trigger(), "IsFocused=true");
    EXPECT_EQ(focus->TriggerInverse(), "IsFocused=false");
    auto* hoverFade = firstChildOf<TFloatAnimation>(*part<TRectangle>(*copy, "hover"));
    ASSERT_NE(hoverFade, nullptr);
    EXPECT_EQ(hoverFade->Duration(), 0.2f);
    EXPECT_EQ(hoverFade->StopValue(), 1.0f);
    // The hover rectangle is stored fully transparent. The copy must keep this 0, or a button made
    // from it would look hovered from the start.
    EXPECT_EQ(part<TRectangle>(*copy, "hover")->Opacity(), 0.0f);

    auto* glyph = part<TPath>(*copy, "glyph");
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->WrapMode(), TPathWrapMode::pwFit);
    EXPECT_EQ(glyph->Margins()->Left(), 4.0f);
    // The outline is shared, not decoded again.
    ASSERT_NE(glyph->Data()->Path(), nullptr);
    EXPECT_EQ(glyph->Data()->Path(), part<TPath>(*source, "glyph")->Data()->Path());

    auto* text = part<TText>(*copy, "text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Font()->Family(), "DejaVu Sans");
    EXPECT_EQ(text->Font()->Size(), 11.0f);
    EXPECT_EQ(text->Color(), 0xFFE0E0E0u);
    EXPECT_EQ(text->Text(), "Button");
}

TEST_F(StyleClone, ChangingTheCopyLeavesTheBookAsItWas) {
    std::unique_ptr<TControl> copy = styles::CloneStyle(*source);
    auto* bg = part<TRectangle>(*copy, "background");
    // Each change goes through a different object held by a part: gradient point, stroke, font,
    // and then the control itself. If the copy shared one of them with its source, the matching
    // check below would see the new value in the book.
    bg->Fill()->Gradient()->Point(0)->SetColor(0xFFFF0000);
    bg->Stroke()->SetThickness(5);
    part<TText>(*copy, "text")->Font()->SetSize(30);
    copy->SetWidth(300);

    const auto* original = part<TRectangle>(*source, "background");
    EXPECT_EQ(original->Fill()->Gradient()->Point(0)->Color(), 0xFF008DE5u);
    EXPECT_EQ(original->Stroke()->Thickness(), 1.0f);
    EXPECT_EQ(part<TText>(*source, "text")->Font()->Size(), 11.0f);
    EXPECT_EQ(static_cast<const TControl*>(source)->Width(), 80.0f);
}

TEST_F(StyleClone, TheCopyHasNoOtherOwnerAndOwnsItsParts) {
    std::unique_ptr<TControl> copy = styles::CloneStyle(*source);
    ASSERT_NE(copy, nullptr);
    // No owner means that the unique_ptr alone decides how long the copy lives; an owner would
    // delete it a second time.
    EXPECT_EQ(copy->Owner(), nullptr);
    // The style has five named parts and three animations, eight in all. More than five therefore
    // means that the nested animations are counted as well, not just the top-level parts.
    EXPECT_GT(copy->ComponentCount(), 5);
    // Parts at every depth belong to the copy itself, so dropping it takes them all.
    std::vector<const TElement*> pending(copy->Children().begin(), copy->Children().end());
    // Walks the whole tree with a stack of its own; the order does not matter, as every part has
    // to pass the same check.
    while (!pending.empty()) {
        const TElement* part = pending.back();
        pending.pop_back();
        // The owner is the root of the copy even for a part several levels down, where the parent
        // is a different element.
        EXPECT_EQ(part->Owner(), copy.get()) << part->StyleName();
        pending.insert(pending.end(), part->Children().begin(), part->Children().end());
    }
}

TEST_F(StyleClone, ANestedControlIsCopiedWithoutTheLookItWears) {
    registerControlClasses();
    TLayout holder(nullptr);
    // Created with new but owned by holder, which deletes it; the test must not.
    auto* button = new TButton(&holder);
    button->SetParent(&holder);
    // The button has to wear a look before copying, which the next check confirms; otherwise the
    // empty copy below would prove nothing.
    button->ApplyStyleLookup();
    ASSERT_NE(button->ResourceLink(), nullptr);

    std::unique_ptr<TControl> copy = styles::CloneStyle(holder);
    ASSERT_NE(copy, nullptr);
    auto* copiedButton = firstChildOf<TButton>(*copy);
    ASSERT_NE(copiedButton, nullptr);
    // The look hangs below the button as a child. Copied along, it would stay there beside the one
    // the new button fetches for itself, so the copy must start bare and ask for its own look.
    EXPECT_EQ(copiedButton->ChildrenCount(), 0);
    EXPECT_EQ(copiedButton->ResourceLink(), nullptr);
    EXPECT_TRUE(copiedButton->NeedsStyleLookup());
}

TEST_F(StyleClone, RefusesWhatIsNotAControl) {
    // A bare TElement is no TControl, so there is nothing to return as one; the caller gets null
    // and has to check for it.
    TElement element(nullptr);
    EXPECT_EQ(styles::CloneStyle(element), nullptr);
}

}  // namespace
