// Each book read into a style book as the window reads it: nothing refused, no property
// skipped, and the window's keys found.
#include <gtest/gtest.h>

#include "BookCorpus.h"
#include "plat/controls/Registration.h"
#include "plat/styles/TStyleBook.h"

namespace books {
namespace {

class Loading : public ::testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Books, Loading,
                         ::testing::Values("AquaGraphite", "Blend", "Dark", "GoldenGraphite", "RubyGraphite",
                                           "Transparent"));

TEST_P(Loading, EveryPropertyIsTaken) {
    plat::registerControlClasses();
    const Book* b = book(GetParam());
    ASSERT_NE(b, nullptr);
    plat::TStyleBook styleBook(nullptr);
    ASSERT_TRUE(styleBook.LoadStyleText(b->text)) << styleBook.LastError()->describe();
    std::string skipped;
    for (const auto& fault : styleBook.Skipped()) skipped += fault.describe() + "\n";
    EXPECT_TRUE(skipped.empty()) << skipped;
}

// The keys the window's own controls look up, each a look of this book.
TEST_P(Loading, TheWindowsControlsFindTheirLooks) {
    plat::registerControlClasses();
    const Book* b = book(GetParam());
    ASSERT_NE(b, nullptr);
    plat::TStyleBook styleBook(nullptr);
    ASSERT_TRUE(styleBook.LoadStyleText(b->text)) << styleBook.LastError()->describe();
    for (const char* key : {"backgroundstyle", "panelstyle", "labelstyle", "buttonstyle", "speedbuttonstyle",
                            "checkboxstyle", "radiobuttonstyle", "groupboxstyle", "editstyle", "trackbarstyle",
                            "progressbarstyle", "listboxstyle", "listboxitemstyle", "comboboxstyle", "combopopupstyle",
                            "transparentlistboxstyle", "statusbarstyle", "sizegripstyle"}) {
        const plat::TElement* look = styleBook.FindStyle(key);
        ASSERT_NE(look, nullptr) << key;
        EXPECT_TRUE(equalsIgnoringCase(look->StyleName(), key)) << key;
        EXPECT_EQ(look->Parent(), styleBook.Root()) << key << " is a style object, not a part";
    }
}

}  // namespace
}  // namespace books
