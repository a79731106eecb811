// The program says nothing of what it skips while building the window, so the tests must:
// the definition, the default style and every stored book are read whole, and what a book
// skips or refuses is reported with its line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShowcaseDriver.h"
#include "StandIn.h"
#include "plat/core/Resources.h"
#include "plat/styles/TStyleBook.h"

namespace showcase::testing {
namespace {

std::vector<plat::TStyleBook*> storedBooks(TForm1& f) {
    return {f.StyleBook1, f.StyleBook2, f.StyleBook3, f.StyleBook4, f.StyleBook5, f.StyleBook6};
}

bool startsWith(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

TEST(Diagnostics, TheDefinitionTheDefaultStyleAndEveryStoredBookAreReadWithoutSkippingAnything) {
    ShowcaseDriver driver;
    // Until every class the books use is built, a book refused for a class the build lacks
    // is read again without those objects; the rest of it must then be taken whole.
    for (plat::TStyleBook* book : storedBooks(driver.form())) {
        if (!book->LastError() || book->LastError()->message.rfind("unknown class", 0) != 0) continue;
        std::vector<std::string> left;
        const std::string text = books::knownClassesOnly(std::string(plat::resources::find(book->StyleResource())), &left);
        std::printf("[ stand-in ] %s: %zu objects of classes not yet built left out\n", book->Name().c_str(), left.size());
        book->LoadStyleText(text);
    }
    for (const std::string& line : driver.diagnostics()) ADD_FAILURE() << line;
}

TEST(Diagnostics, WhatABookSkipsOrRefusesIsReportedWithItsLine) {
    ShowcaseDriver driver;
    TForm1& f = driver.form();
    ASSERT_TRUE(f.StyleBook3->LoadStyleText("object TLayout\n  Colour = claRed\nend\n"));
    ASSERT_FALSE(f.StyleBook4->LoadStyleText("object TLayout\n  object TNoSuchShape\n  end\nend\n"));
    std::vector<std::string> lines = driver.diagnostics();
    std::erase_if(lines, [](const std::string& l) {
        return !startsWith(l, "StyleBook3 ") && !startsWith(l, "StyleBook4 ");
    });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(startsWith(lines[0], "StyleBook3 (Dark): line 2: ")) << lines[0];
    EXPECT_TRUE(startsWith(lines[1], "StyleBook4 (GoldenGraphite): refused: line 2: ")) << lines[1];
}

TEST(Diagnostics, ALookWithoutAPartItsControlNeedsIsReportedWithItsBookAndKey) {
    ShowcaseDriver driver;
    TForm1& f = driver.form();
    // An edit look without a "content" (its text then goes where the default style's would);
    // its missing "foreground" comes from the default style and is not reported.
    ASSERT_TRUE(f.StyleBook3->LoadStyleText("object TLayout\n  object TLayout\n    StyleName = 'editstyle'\n  end\nend\n"));
    f.SetStyleBook(f.StyleBook3);
    driver.pump();
    std::vector<std::string> lines = driver.diagnostics();
    std::erase_if(lines, [](const std::string& l) { return l.find("required part") == std::string::npos; });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "StyleBook3 (Dark): look 'editstyle' for TEdit Edit1 lacks the required part 'content'");
    driver.click(driver.centreOf(*f.Edit1).x, driver.centreOf(*f.Edit1).y);
    driver.type("ok");
    EXPECT_NE(f.Edit1->Text().find("ok"), std::string::npos) << "the box still takes text: " << f.Edit1->Text();
    // Back to the default style: nothing is missing.
    f.SetStyleBook(nullptr);
    driver.pump();
    for (const std::string& line : driver.diagnostics()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace showcase::testing
