// Reading style texts into books: refusals leave the book empty, the key search follows the
// text's order and structure.

#include <gtest/gtest.h>

#include "StyleTexts.h"
#include "plat/controls/Registration.h"
#include "plat/controls/TCustomButton.h"
#include "plat/styles/TRectangle.h"

namespace {

using namespace plat;
using styletest::bookFrom;
using styletest::styleText;

// The two keys differ only in case, and the widths 10 and 20 tell which of the objects a search
// returned.
const std::string kTwoRectangles = styleText(R"(  object TRectangle
    StyleName = 'panelstyle'
    Width = 10.000000000000000000
  end
  object TRectangle
    StyleName = 'PanelStyle'
    Width = 20.000000000000000000
  end
)");

// Gives -1 for no object, a width none of the texts here uses. The cast is unchecked, so the
// element must be a control.
float widthOf(const TElement* e) { return e ? static_cast<const TControl*>(e)->Width() : -1; }

TEST(StyleBook, FindsKeysIgnoringCaseAndTakesTheFirstOfTwo) {
    auto book = bookFrom(kTwoRectangles);
    ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
    EXPECT_EQ(widthOf(book->FindStyle("PANELSTYLE")), 10.0f);
    EXPECT_EQ(widthOf(book->FindStyle("panelstyle")), 10.0f);
    // A key has to match whole: the beginning of one finds nothing.
    EXPECT_EQ(book->FindStyle("panel"), nullptr);
    EXPECT_EQ(book->FindStyle(""), nullptr);
}

TEST(StyleBook, SearchesPartsDepthFirstButNotInsideNestedControls) {
    // The texts name TButton, which has to be registered before they are read, since an unknown
    // class refuses the whole text.
    registerControlClasses();
    auto book = bookFrom(styleText(R"(  object TLayout
    StyleName = 'first'
    object TButton
      object TRectangle
        StyleName = 'deep'
        Width = 1.000000000000000000
      end
    end
    object TLayout
      object TRectangle
        StyleName = 'deep'
        Width = 2.000000000000000000
      end
    end
  end
  object TRectangle
    StyleName = 'deep'
    Width = 3.000000000000000000
  end
  object TLayout
    object TRectangle
      StyleName = 'inner'
      Width = 4.000000000000000000
    end
  end
)"));
    ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
    // A top-level object wins over any part, whatever comes first in the text.
    EXPECT_EQ(widthOf(book->FindStyle("deep")), 3.0f);
    // This key stands only on a part, so the search has to go on below the top level, here into
    // the third object.
    EXPECT_EQ(widthOf(book->FindStyle("inner")), 4.0f);
    // Inside the button only its own look could match; the search passes it by.
    book = bookFrom(styleText(R"(  object TLayout
    object TButton
      object TRectangle
        StyleName = 'deep'
        Width = 1.000000000000000000
      end
    end
    object TLayout
      object TRectangle
        StyleName = 'deep'
        Width = 2.000000000000000000
      end
    end
  end
)"));
    // The button's part comes first in the text with width 1; getting 2 shows that the search went
    // past the button and on to the next part.
    EXPECT_EQ(widthOf(book->FindStyle("deep")), 2.0f);
}

struct BrokenText {
    const char* what;
    std::string text;
    // Where the error is to be reported, counting the lines of the text from 1.
    int line;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenText. Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenText& c, std::ostream* os) { *os << c.what; }

class RefusedText : public testing::TestWithParam<BrokenText> {};

// The book starts out filled, so the test also shows that a refused text takes away what was read
// before it.
TEST_P(RefusedText, LeavesTheBookEmptyAndSaysWhy) {
    const BrokenText& c = GetParam();
    auto book = bookFrom(kTwoRectangles);
    ASSERT_NE(book->FindStyle("panelstyle"), nullptr);
    EXPECT_FALSE(book->LoadStyleText(c.text));
    EXPECT_TRUE(book->IsEmpty());
    EXPECT_EQ(book->FindStyle("panelstyle"), nullptr);
    // Fatal on failure, because the lines below dereference the error.
    ASSERT_TRUE(book->LastError());
    EXPECT_EQ(book->LastError()->line, c.line) << book->LastError()->describe();
    EXPECT_FALSE(book->LastError()->message.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedText,
    testing::Values(
        BrokenText{"unclosed", "object TLayout\n  object TRectangle\n    StyleName = 'a'\n  end\n", 1},
        BrokenText{"empty", "", 1},
        BrokenText{"unknown_class", "object TLayout\n  object TNoSuchShape\n  end\nend\n", 2},
        BrokenText{"other_platform",
                   "object TLayout\n  object TStyleDescription\n    PlatformTarget = '[MSWINDOWS]'\n  end\n"
                   "  object TRectangle\n    StyleName = 'panelstyle'\n  end\nend\n",
                   2}),
    [](const testing::TestParamInfo<BrokenText>& info) { return std::string(info.param.what); });

// A blank target stands for every platform, and among several targets one match is enough. The
// expected values hold for a Linux build.
TEST(StyleBook, TakesStylesForThisPlatformOrForEveryPlatform) {
    struct Case {
        const char* target;
        bool taken;
    };
    for (const Case& c : {Case{"", true}, Case{"   ", true}, Case{"[LINUX]", true}, Case{"[linux]", true},
                          Case{"[MSWINDOWS][LINUX]", true}, Case{"[MSWINDOWS]", false}, Case{"[MACOS] [IOS]", false}}) {
        auto book = bookFrom(std::string("object TLayout\n  object TStyleDescription\n    StyleName = 'Named'\n") +
                             "    PlatformTarget = '" + c.target + "'\n  end\n" +
                             "  object TRectangle\n    StyleName = 'panelstyle'\n  end\nend\n");
        EXPECT_EQ(book->FindStyle("panelstyle") != nullptr, c.taken) << "PlatformTarget '" << c.target << "'";
        // Checked for refused texts too, where the book is empty and the key is missing anyway.
        EXPECT_EQ(book->FindStyle("Named"), nullptr) << "a description's name is not a key";
    }
}

TEST(StyleBook, ReadsItsEmbeddedTextOnceLoadingIsComplete) {
    styletest::embed("test.twoRectangles", kTwoRectangles);
    styles::StyleContext context;
    TStyleBook book(nullptr);
    book.SetStyleContext(&context);
    // Between BeginLoading and EndLoading the resource name is only stored; EndLoading does the
    // reading.
    book.BeginLoading();
    book.SetStyleResource("test.twoRectangles");
    EXPECT_TRUE(book.IsEmpty()) << "read before its stored values are all in";
    book.EndLoading();
    EXPECT_EQ(widthOf(book.FindStyle("panelstyle")), 10.0f);
    ASSERT_FALSE(context.LoadedBooks().empty());
    EXPECT_EQ(context.LoadedBooks().back(), &book);

    // Outside loading, setting the name reads at once, and a name that is not embedded empties the
    // book of its rectangles.
    book.SetStyleResource("test.notEmbedded");
    EXPECT_TRUE(book.IsEmpty());
    ASSERT_TRUE(book.LastError());
    EXPECT_NE(book.LastError()->message.find("test.notEmbedded"), std::string::npos);
}

TEST(StyleBook, KeepsTheReasonsForSkippedProperties) {
    auto book = bookFrom(styleText(R"(  object TRectangle
    StyleName = 'panelstyle'
    NoSuchProperty = 1
    Fill.Color = notAColour
    XRadius = 4.000000000000000000
  end
)"));
    ASSERT_FALSE(book->LastError());
    ASSERT_EQ(book->Skipped().size(), 2u);
    EXPECT_EQ(book->Skipped()[0].line, 7);
    EXPECT_EQ(book->Skipped()[1].line, 8);
    // XRadius stands after both skipped lines, so its value shows that reading went on past them.
    EXPECT_EQ(static_cast<TRectangle*>(book->FindStyle("panelstyle"))->XRadius(), 4.0f);
}

}  // namespace
