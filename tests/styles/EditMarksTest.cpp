// Where the edit box draws its selection and its caret, top and bottom: from its look's
// "selectionarea" and "caretarea", or else from the default style's.

#include <gtest/gtest.h>

#include "StyleTexts.h"
#include "TestWindow.h"
#include "plat/controls/TEdit.h"

namespace {

using namespace plat;
using styletest::bookFrom;
using styletest::styleText;

constexpr std::uint32_t kInk = 0xFF1F2328;  // the text and caret colour of the looks here

// An edit look with the default style's text box (5 px in at the sides, 2 at the top and
// bottom) and `areas`, its own selection and caret areas if any.
std::string editLook(const std::string& areas) {
    return styleText(R"(  object TLayout
    StyleName = 'editstyle'
    object TLayout
      StyleName = 'content'
      Align = alClient
      Margins.Left = 5
      Margins.Top = 2
      Margins.Right = 5
      Margins.Bottom = 2
    end
    object TBrushObject
      StyleName = 'foreground'
      Brush.Color = xFF1F2328
    end
    object TBrushObject
      StyleName = 'selection'
      Brush.Color = xFF2F6FEB
    end
)" + areas + "  end\n");
}

std::string area(const char* name, int top, int bottom) {
    return std::string("    object TLayout\n      StyleName = '") + name + "'\n      Align = alContents\n      Margins.Top = " +
           std::to_string(top) + "\n      Margins.Bottom = " + std::to_string(bottom) + "\n    end\n";
}

class EditMarks : public styletest::TestWindow {};

TEST_F(EditMarks, TheCaretAndTheSelectionReachAsFarAsTheirAreasInTheLookSay) {
    struct Case {
        const char* what;
        std::string areas;
        int caretTop, caretBottom;          // the rows (window) the caret covers
        int selectionTop, selectionBottom;  // and the selection
    };
    // The box is at (40, 40), 100 × 22; its text box spans rows 42 to 59.
    const Case cases[] = {
        {"none in the look: the default style's", "", 45, 56, 44, 57},
        {"the look's own", area("caretarea", 0, 0) + area("selectionarea", 6, 1), 42, 59, 48, 58},
        {"only a caret area: the selection's from the default style", area("caretarea", 1, 4), 43, 55, 44, 57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto book = bookFrom(editLook(c.areas));
        ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
        form->SetStyleBook(book.get());
        auto* edit = add<TEdit>(40, 40, 100, 22);
        show();
        form->SetFocused(edit);
        pump();
        // An empty box: the caret alone, a pixel wide at the text box's left side.
        for (int y = 40; y < 62; ++y)
            EXPECT_EQ(pixel(45, y) == kInk, y >= c.caretTop && y <= c.caretBottom) << "row " << y;
        edit->SetText("            ");  // blanks: nothing but the selection inks them
        edit->SelectAll();
        pump();
        // The selection's rows are its colour, the others the window's.
        const std::uint32_t outside = pixel(130, 41);
        for (int y = 40; y < 62; ++y) {
            const std::uint32_t p = pixel(50, y);
            if (y >= c.selectionTop && y <= c.selectionBottom) EXPECT_NE(p, outside) << "row " << y;
            else EXPECT_EQ(p, outside) << "row " << y;
        }
        form->SetStyleBook(nullptr);
        delete edit;
    }
}

}  // namespace
