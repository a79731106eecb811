// Which style object a control gets: its StyleLookup before its class key, its book before
// the default style, the parent class's key only in the default style.

#include <gtest/gtest.h>

#include "StyleTexts.h"
#include "plat/controls/Registration.h"
#include "plat/controls/TCustomButton.h"
#include "plat/controls/TPanel.h"
#include "plat/styles/StyleLookup.h"

namespace {

using namespace plat;
using styletest::bookFrom;
using styletest::styleText;

// A button class of the application's own: its class key is in no style.
class TFancyButton : public TButton {
    // Declares the StaticClass that is defined below.
    PLAT_CLASS(TFancyButton)
public:
    using TButton::TButton;
};

// The class key comes from this name: TFancyButton gives "fancybuttonstyle", as the parent-key
// test below relies on. The link to TButton is what lets the lookup go on to "buttonstyle".
const ClassInfo& TFancyButton::StaticClass() {
    static const ClassInfo info = ClassBuilder<TFancyButton>("TFancyButton", &TButton::StaticClass()).build();
    return info;
}

// Each style object is told apart by its width.
std::string object(const char* key, int width) {
    return std::string("  object TLayout\n    StyleName = '") + key + "'\n    Width = " + std::to_string(width) + "\n  end\n";
}

// Gives -1 for no object, so a failed search shows up as a wrong width instead of a crash.
float widthOf(const TControl* c) { return c ? c->Width() : -1; }

// The tests' books are locals, so they are gone before the context of the fixture is.
class StyleLookup : public testing::Test {
protected:
    // Makes TButton and the other control classes known before a text names them.
    void SetUp() override { registerControlClasses(); }
    // The books an application holds, in the order they are made.
    std::unique_ptr<TStyleBook> joined(std::unique_ptr<TStyleBook> book) {
        // Joining puts the book last among the context's loaded books, so the order of these calls
        // decides which book counts as the most recent.
        book->SetStyleContext(&context);
        return book;
    }
    styles::StyleContext context;
};

TEST_F(StyleLookup, TheBookComesBeforeTheDefaultStyle) {
    auto book = joined(bookFrom(styleText(object("ButtonStyle", 101))));
    TButton button(nullptr);
    EXPECT_EQ(widthOf(styles::FindStyleObject(context, book.get(), button)), 101.0f);
    // Without a book, the default style's own.
    const TControl* fromDefault = styles::FindStyleObject(context, nullptr, button);
    ASSERT_NE(fromDefault, nullptr);
    // Compares the pointers: the lookup hands out the default style's own object, not a copy of
    // it.
    EXPECT_EQ(fromDefault, styles::DefaultStyle().FindStyle("buttonstyle"));
}

TEST_F(StyleLookup, StyleLookupComesBeforeTheClassKey) {
    auto book = joined(bookFrom(styleText(object("buttonstyle", 101) + object("bigbuttonstyle", 102))));
    TButton button(nullptr);
    button.SetStyleLookup("BigButtonStyle");
    EXPECT_EQ(widthOf(styles::FindStyleObject(context, book.get(), button)), 102.0f);
    // A key that stands nowhere falls back to the class key.
    button.SetStyleLookup("nosuchstyle");
    // The button still carries the unknown key; 101 comes from "buttonstyle", tried after it.
    EXPECT_EQ(widthOf(styles::FindStyleObject(context, book.get(), button)), 101.0f);
}

// The book lacks "panelstyle" but has the button's class key. Were the book searched for both keys
// before the default style, the result would be the object of width 101.
TEST_F(StyleLookup, StyleLookupIsSoughtInTheDefaultStyleBeforeTheBooksClassKey) {
    auto book = joined(bookFrom(styleText(object("buttonstyle", 101))));
    TButton button(nullptr);
    button.SetStyleLookup("panelstyle");
    EXPECT_EQ(styles::FindStyleObject(context, book.get(), button), styles::DefaultStyle().FindStyle("panelstyle"));
}

// The button's own book lacks the key, so the others are asked from the last joined backwards:
// "newer" gives 202, and once it is gone "older" gives 201.
TEST_F(StyleLookup, StyleLookupIsThenSoughtInOtherBooksTheMostRecentFirst) {
    auto older = joined(bookFrom(styleText(object("sharedstyle", 201))));
    auto newer = joined(bookFrom(styleText(object("sharedstyle", 202))));
    auto own = joined(bookFrom(styleText(object("buttonstyle", 101))));
    TButton button(nullptr);
    button.SetStyleLookup("sharedstyle");
    EXPECT_EQ(widthOf(styles::FindStyleObject(context, own.get(), button)), 202.0f);
    // Destroying a book also takes it out of the context, so the next lookup does not meet it.
    newer.reset();
    EXPECT_EQ(widthOf(styles::FindStyleObject(context, own.get(), button)), 201.0f);
}

TEST_F(StyleLookup, BooksOfAnotherApplicationsStylingAreNotSought) {
    auto own = joined(bookFrom(styleText(object("buttonstyle", 101))));
    styles::StyleContext other;
    auto elsewhere = bookFrom(styleText(object("sharedstyle", 301)));
    elsewhere->SetStyleContext(&other);
    TButton button(nullptr);
    button.SetStyleLookup("sharedstyle");
    EXPECT_EQ(widthOf(styles::FindStyleObject(context, own.get(), button)), 101.0f) << "the class key, not the other's";
    // The same button and book under the other context: its loaded books are sought before the
    // class key, hence 301 and not 101.
    EXPECT_EQ(widthOf(styles::FindStyleObject(other, own.get(), button)), 301.0f);
    // A context going leaves its books whole and in none.
    {
        styles::StyleContext brief;
        // A book is in one context at a time: joining this one takes it out of "other".
        elsewhere->SetStyleContext(&brief);
        EXPECT_TRUE(other.LoadedBooks().empty());
    }
    // The context ended with the block above and cleared the book's pointer to it, which would
    // otherwise dangle.
    EXPECT_EQ(elsewhere->StyleContext(), nullptr);
    EXPECT_EQ(widthOf(dynamic_cast<const TControl*>(elsewhere->FindStyle("sharedstyle"))), 301.0f);
}

// The book does have "buttonstyle", but for a TFancyButton that is the parent's key, so its 101 is
// passed over and the default style's object is taken.
TEST_F(StyleLookup, TheParentClassKeyCountsOnlyInTheDefaultStyle) {
    auto book = joined(bookFrom(styleText(object("buttonstyle", 101))));
    TFancyButton fancy(nullptr);
    const TControl* found = styles::FindStyleObject(context, book.get(), fancy);
    EXPECT_EQ(found, styles::DefaultStyle().FindStyle("buttonstyle"));

    auto withOwnKey = joined(bookFrom(styleText(object("fancybuttonstyle", 103))));
    // Under the control's own class key the book does count, before the default style's parent
    // key.
    EXPECT_EQ(widthOf(styles::FindStyleObject(context, withOwnKey.get(), fancy)), 103.0f);
}

TEST_F(StyleLookup, AKeyMissingFromTheBookOrABrokenBookFallsBackToTheDefaultStyle) {
    TPanel panel(nullptr);
    auto book = joined(bookFrom(styleText(object("buttonstyle", 101))));
    EXPECT_EQ(styles::FindStyleObject(context, book.get(), panel), styles::DefaultStyle().FindStyle("panelstyle"));
    // Neither object is closed, so the text is refused and the book stays empty. It is still
    // joined and passed to the lookup, which has to treat it like a book without the key.
    auto broken = joined(bookFrom("object TLayout\n  object TLayout\n"));
    ASSERT_TRUE(broken->LastError());
    EXPECT_EQ(styles::FindStyleObject(context, broken.get(), panel), styles::DefaultStyle().FindStyle("panelstyle"));
}

// Neither the StyleLookup nor the class key of a plain TStyledControl is found, and the result is
// null rather than some substitute.
TEST_F(StyleLookup, NothingAnywhereGivesNothing) {
    auto book = joined(bookFrom(styleText(object("buttonstyle", 101))));
    TStyledControl plain(nullptr);
    plain.SetStyleLookup("nosuchstyle");
    EXPECT_EQ(styles::FindStyleObject(context, book.get(), plain), nullptr);
}

}  // namespace

namespace {

// How one source is searched: the direct children in text order first, case ignored, the
// first of equal keys; then depth first through parts, but not into controls nested in looks.
TEST_F(StyleLookup, WithinABookTopLevelObjectsComeFirstThenPartsButNotNestedControls) {
    struct Case {
        const char* what;
        std::string text;
        const char* key;
        float width;  // of the object found; -1: none
    };
    // The widths name the case and the object: 32 would mean that the part won over the top-level
    // object of width 33, and 22 that the later of two equal keys was taken.
    const Case cases[] = {
        {"ASCII case is ignored", styleText(object("ExpanderButtonStyle", 11)), "expanderbuttonstyle", 11},
        {"the first of two equal keys", styleText(object("droptargetstyle", 21) + object("DropTargetStyle", 22)),
         "droptargetstyle", 21},
        {"a top-level object before a part of an earlier one", styleText(R"(  object TLayout
    StyleName = 'outerstyle'
    Width = 31
    object TLayout
      StyleName = 'wantedstyle'
      Width = 32
    end
  end
)" + object("wantedstyle", 33)),
         "wantedstyle", 33},
        {"a part, at any depth, when no top-level object has the key", styleText(R"(  object TLayout
    StyleName = 'outerstyle'
    object TLayout
      object TLayout
        StyleName = 'deepstyle'
        Width = 41
      end
    end
  end
)"),
         "deepstyle", 41},
        {"not inside a control nested in a look", styleText(R"(  object TLayout
    StyleName = 'outerstyle'
    object TButton
      object TLayout
        StyleName = 'hiddenstyle'
        Width = 51
      end
    end
  end
)"),
         "hiddenstyle", -1},
    };
    for (const Case& c : cases) {
        auto book = joined(bookFrom(c.text));
        // Matters most for the case that expects -1: a refused text would find nothing either, and
        // the case would pass for the wrong reason.
        ASSERT_FALSE(book->LastError()) << c.what;
        // A dynamic_cast of null gives null, so a key that is not found reaches widthOf as null
        // and becomes -1.
        EXPECT_EQ(widthOf(dynamic_cast<TControl*>(book->FindStyle(c.key))), c.width) << c.what;
    }
}

}  // namespace
