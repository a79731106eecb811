// The library's default style: it reads cleanly and gives every control of the window its
// look, with the parts the controls bind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat/controls/Registration.h"
#include "plat/controls/TCustomButton.h"
#include "plat/controls/TScrollBar.h"
#include "plat/controls/TThumb.h"
#include "plat/controls/TTrack.h"
#include "plat/styles/StyleLookup.h"
#include "plat/styles/TAnimation.h"
#include "plat/styles/TBrushObject.h"
#include "plat/styles/TFontObject.h"
#include "plat/styles/TLayout.h"
#include "plat/styles/TPath.h"
#include "plat/styles/TShape.h"
#include "plat/styles/TStyleTag.h"
#include "plat/styles/TText.h"

namespace {

using namespace plat;

// The application registers every class before any look is needed; so does this test.
const TStyleBook& defaults() {
    // Registration is repeated on each call, so a test that runs alone or in another order still
    // has the classes registered before the style is read. The calls must therefore stay harmless
    // when made again.
    registerControlClasses();
    return styles::DefaultStyle();
}

TEST(DefaultStyle, ReadsWithoutRefusalOrSkippedProperties) {
    const TStyleBook& book = defaults();
    // The message is built only when the assertion fails, so LastError() is dereferenced just
    // where there is an error to describe.
    ASSERT_FALSE(book.LastError()) << book.LastError()->describe();
    ASSERT_NE(book.Root(), nullptr);
    // Each skipped property is added as a failure of its own without ending the test, so one run
    // lists them together.
    for (const LoadFault& f : book.Skipped()) ADD_FAILURE() << f.describe();
}

// Stands for a class in the tables below, since a C++ type cannot be stored as a value. Any asks
// just that the part exists, as for the size grip of the status bar.
enum class Kind { Any, Shape, Text, Path, Layout, BrushObject, FontObject, Tag, ScrollBar, Track, Thumb, Button };

// Answers by dynamic_cast, so a class derived from the expected one passes too. A null element
// casts to null and fails for each kind, which lets callers pass the result of a lookup unchecked;
// Any has no cast and tests for null itself.
bool isKind(const TElement* e, Kind k) {
    switch (k) {
        case Kind::Any: return e != nullptr;
        case Kind::Shape: return dynamic_cast<const TShape*>(e);
        case Kind::Text: return dynamic_cast<const TText*>(e);
        case Kind::Path: return dynamic_cast<const TPath*>(e);
        case Kind::Layout: return dynamic_cast<const TLayout*>(e);
        case Kind::BrushObject: return dynamic_cast<const TBrushObject*>(e);
        case Kind::FontObject: return dynamic_cast<const TFontObject*>(e);
        case Kind::Tag: return dynamic_cast<const TStyleTag*>(e);
        case Kind::ScrollBar: return dynamic_cast<const TScrollBar*>(e);
        case Kind::Track: return dynamic_cast<const TTrack*>(e);
        case Kind::Thumb: return dynamic_cast<const TThumb*>(e);
        case Kind::Button: return dynamic_cast<const TCustomButton*>(e);
    }
    // Reached by a kind without a case above. A new Kind must get its case, or each part listed
    // with it is reported as missing or of the wrong class.
    return false;
}

// A part's name as handed to FindStyleResource, with the class that the element found must have.
struct Part {
    const char* name;
    Kind kind;
};
// One look to check. An empty parts list still has the key, its place under the root and its being
// a control tested. The key also ends the name of the generated test, so it must be unique in the
// table and hold just letters, digits and underscores.
struct KeyCase {
    const char* key;
    std::vector<Part> parts;
};

class DefaultStyleKeys : public testing::TestWithParam<KeyCase> {};

// Runs once for each KeyCase. A missing style stops the case, since the later lines dereference
// it, while a wrong part is noted and the remaining parts are still checked.
TEST_P(DefaultStyleKeys, StandsAtTheTopWithThePartsItsControlBinds) {
    const KeyCase& c = GetParam();
    const TStyleBook& book = defaults();
    TElement* style = book.FindStyle(c.key);
    ASSERT_NE(style, nullptr) << c.key;
    // A look nested inside another would have a different parent and fails here, even though the
    // lookup by its key succeeded.
    EXPECT_EQ(style->Parent(), book.Root()) << c.key << " must be a top-level style object";
    EXPECT_TRUE(dynamic_cast<TControl*>(style)) << c.key;
    for (const Part& p : c.parts) {
        // The search starts at this look and not at the book's root, because names such as
        // "background" and "text" recur in many looks.
        TElement* part = style->FindStyleResource(p.name);
        EXPECT_TRUE(isKind(part, p.kind)) << c.key << ": part \"" << p.name << "\" missing or of the wrong class";
    }
}

// The table is the contract between the style and the controls: renaming a part in the style, or
// changing its class, fails the row of that key. The same name may need different classes, as
// "checkmark" is a path for the check box but a shape for the radio button. Parts that a look
// holds beyond those listed go unnoticed.
INSTANTIATE_TEST_SUITE_P(
    EveryWindowControl, DefaultStyleKeys,
    testing::Values(
        KeyCase{"backgroundstyle", {}}, KeyCase{"panelstyle", {}}, KeyCase{"labelstyle", {{"text", Kind::Text}}},
        KeyCase{"buttonstyle", {{"background", Kind::Shape}, {"text", Kind::Text}}},
        KeyCase{"speedbuttonstyle", {{"background", Kind::Shape}, {"text", Kind::Text}}},
        KeyCase{"checkboxstyle", {{"background", Kind::Shape}, {"checkmark", Kind::Path}, {"text", Kind::Text}}},
        KeyCase{"radiobuttonstyle", {{"background", Kind::Shape}, {"checkmark", Kind::Shape}, {"text", Kind::Text}}},
        KeyCase{"groupboxstyle", {{"background", Kind::Shape}, {"text", Kind::Text}}},
        KeyCase{"editstyle",
                {{"background", Kind::Shape},
                 {"content", Kind::Layout},
                 {"foreground", Kind::BrushObject},
                 {"selection", Kind::BrushObject},
                 {"font", Kind::FontObject}}},
        KeyCase{"trackbarstyle", {{"FixedHeight", Kind::Tag}, {"track", Kind::Shape}, {"thumb", Kind::Shape}}},
        KeyCase{"progressbarstyle", {{"track", Kind::Shape}, {"indicator", Kind::Shape}}},
        KeyCase{"listboxstyle", {{"background", Kind::Shape}, {"content", Kind::Layout}, {"vscrollbar", Kind::ScrollBar}}},
        KeyCase{"listboxitemstyle", {{"selection", Kind::Shape}, {"text", Kind::Text}}},
        KeyCase{"comboboxstyle", {{"background", Kind::Shape}, {"text", Kind::Text}, {"arrow", Kind::Path}}},
        KeyCase{"combopopupstyle", {{"background", Kind::Shape}}},
        KeyCase{"transparentlistboxstyle", {{"background", Kind::Layout}, {"content", Kind::Layout}}},
        KeyCase{"statusbarstyle", {{"background", Kind::Shape}, {"sizegrip", Kind::Any}}},
        KeyCase{"sizegripstyle", {{"grip", Kind::Path}}},
        KeyCase{"scrollbarstyle",
                {{"vtrack", Kind::Track},
                 {"htrack", Kind::Track},
                 {"topbutton", Kind::Button},
                 {"bottombutton", Kind::Button},
                 {"leftbutton", Kind::Button},
                 {"rightbutton", Kind::Button}}},
        KeyCase{"smallscrollbarstyle", {{"vtrack", Kind::Track}, {"htrack", Kind::Track}}},
        KeyCase{"scrollbarvtrackstyle", {{"thumb", Kind::Thumb}, {"background", Kind::Shape}}},
        KeyCase{"scrollbarhtrackstyle", {{"thumb", Kind::Thumb}, {"background", Kind::Shape}}},
        KeyCase{"smallscrollbarvtrackstyle", {{"thumb", Kind::Thumb}}},
        KeyCase{"smallscrollbarhtrackstyle", {{"thumb", Kind::Thumb}}},
        KeyCase{"trackstyle", {{"thumb", Kind::Thumb}, {"background", Kind::Shape}}},
        KeyCase{"thumbstyle", {{"background", Kind::Shape}}}, KeyCase{"vthumbstyle", {{"background", Kind::Shape}}},
        KeyCase{"hthumbstyle", {{"background", Kind::Shape}}},
        KeyCase{"scrollbartopbutton", {{"background", Kind::Shape}}},
        KeyCase{"scrollbarbottombutton", {{"background", Kind::Shape}}},
        KeyCase{"scrollbarleftbutton", {{"background", Kind::Shape}}},
        KeyCase{"scrollbarrightbutton", {{"background", Kind::Shape}}},
        KeyCase{"expanderbuttonstyle", {{"button", Kind::Shape}}},
        KeyCase{"popupboxstyle", {{"background", Kind::Shape}, {"text", Kind::Text}}},
        KeyCase{"headerstyle", {}}, KeyCase{"pathlabelstyle", {}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.key); });

// Collects the animations below an element at any depth, in document order, a parent before its
// own descendants. The element itself is not tested, even if it is an animation. The pointers
// belong to the style tree and are valid only as long as it is.
std::vector<const TAnimation*> animationsIn(const TElement& e) {
    std::vector<const TAnimation*> found;
    for (const TElement* child : e.Children()) {
        if (auto* a = dynamic_cast<const TAnimation*>(child)) found.push_back(a);
        // The recursion goes into each child, whatever its class, because an animation usually
        // sits inside the part it animates and not directly under the look.
        for (const TAnimation* a : animationsIn(*child)) found.push_back(a);
    }
    return found;
}

// Searches the whole look, so it does not matter which part reacts. The text must match exactly:
// an animation whose trigger joins "IsPressed=true" with another condition would not count. One
// whose trigger text matches but was read with an error does not count either.
bool hasTrigger(const TElement& style, const std::string& trigger) {
    for (const TAnimation* a : animationsIn(style))
        if (a->Trigger() == trigger && a->TriggerError().empty()) return true;
    return false;
}

TEST(DefaultStyle, InteractiveLooksReactToTheirStates) {
    const TStyleBook& book = defaults();
    struct Case {
        const char* key;
        const char* trigger;
    };
    // Each pair is a state that a user must be able to see. A key is repeated for each of its
    // states, so the button has three rows: hover, press and focus.
    for (const Case& c : {Case{"buttonstyle", "IsMouseOver=true"}, Case{"buttonstyle", "IsPressed=true"},
                          Case{"buttonstyle", "IsFocused=true"}, Case{"editstyle", "IsFocused=true"},
                          Case{"checkboxstyle", "IsChecked=true"}, Case{"checkboxstyle", "IsFocused=true"},
                          Case{"radiobuttonstyle", "IsChecked=true"}, Case{"listboxitemstyle", "IsSelected=true"},
                          Case{"listboxitemstyle", "IsMouseOver=true"}, Case{"comboboxstyle", "IsFocused=true"},
                          Case{"trackbarstyle", "IsPressed=true"}}) {
        TElement* style = book.FindStyle(c.key);
        ASSERT_NE(style, nullptr) << c.key;
        // A missing reaction does not stop the loop, so the other pairs are still reported.
        EXPECT_TRUE(hasTrigger(*style, c.trigger)) << c.key << " has no look for " << c.trigger;
    }
}

TEST(DefaultStyle, CheckmarkOpacityFollowsTheCheckedState) {
    for (const char* key : {"checkboxstyle", "radiobuttonstyle"}) {
        TElement* mark = defaults().FindStyle(key)->FindStyleResource("checkmark");
        ASSERT_NE(mark, nullptr) << key;
        // Searching from the mark rather than from the whole look keeps out animations of other
        // parts, such as those for focus. The first in document order is the one checked below, so
        // an animation placed ahead of it in the mark would break this test.
        const auto anims = animationsIn(*mark);
        ASSERT_FALSE(anims.empty()) << key;
        EXPECT_EQ(anims.front()->PropertyName(), "Opacity");
        EXPECT_EQ(anims.front()->Trigger(), "IsChecked=true");
        // The inverse matters as much as the trigger: without it, nothing in this animation would
        // take the mark away again when the control is unchecked.
        EXPECT_EQ(anims.front()->TriggerInverse(), "IsChecked=false");
    }
}

TEST(DefaultStyle, FixesTheTrackBarHeightAndDescribesItselfForThisPlatform) {
    // A failed lookup gives null, which casts to null, so the assertion below catches both a
    // missing style and one that is no control.
    auto* trackbar = dynamic_cast<TControl*>(defaults().FindStyle("trackbarstyle"));
    ASSERT_NE(trackbar, nullptr);
    EXPECT_EQ(trackbar->Height(), 20.0f);
    // The description's name is no key.
    EXPECT_EQ(defaults().FindStyle("Light"), nullptr);
}

}  // namespace
