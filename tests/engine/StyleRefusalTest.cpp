// A style text meant for other platforms, read while the application runs: refused with one
// warning that names the style and says why, and the book left empty.

#include <gtest/gtest.h>

#include "ShowcaseDriver.h"
#include "plat/styles/TStyleBook.h"

namespace showcase::testing {
namespace {

const char* const kForeignStyle = R"(object TLayout
  Align = alClient
  object TStyleDescription
    StyleName = 'Elsewhere'
    PlatformTarget = '[MSWINDOWS][MACOS]'
  end
  object TRectangle
    StyleName = 'buttonstyle'
  end
end
)";

TEST(StyleRefusal, AStyleForOtherPlatformsIsRefusedWithOneWarningNamingIt) {
    ShowcaseDriver driver;
    auto& f = driver.form();
    ASSERT_TRUE(driver.messages().empty());
    plat::TStyleBook book(nullptr);
    EXPECT_FALSE(book.LoadStyleText(kForeignStyle));
    ASSERT_EQ(driver.messages().size(), 1u);
    const std::string& warning = driver.messages().front();
    EXPECT_NE(warning.find("\"Elsewhere\""), std::string::npos) << warning;
    EXPECT_NE(warning.find("not available for the current platform"), std::string::npos) << warning;
    EXPECT_NE(warning.find("[MSWINDOWS][MACOS]"), std::string::npos) << warning;
    EXPECT_TRUE(book.IsEmpty());
    EXPECT_EQ(book.FindStyle("buttonstyle"), nullptr);
    // Worn by the window, the empty book leaves every look to the default style.
    const plat::TControl* before = f.Button1->StyleSource();
    f.SetStyleBook(&book);
    driver.pump();
    EXPECT_EQ(f.Button1->StyleSource(), before);
    f.SetStyleBook(nullptr);
    driver.pump();
    EXPECT_EQ(driver.messages().size(), 1u) << "one refusal, one warning";
}

}  // namespace
}  // namespace showcase::testing
