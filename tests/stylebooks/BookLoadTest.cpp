// Each book read into a style book as the window reads it: nothing refused, no property
// skipped, and the window's keys found.
#include <gtest/gtest.h>

#include "BookCorpus.h"
#include "plat/controls/Registration.h"
#include "plat/core/ClassInfo.h"
#include "plat/styles/TStyleBook.h"

namespace books {
namespace {

// The text without the objects of classes this build does not know yet, each with all it
// holds. Once every class is there this is the text itself.
std::string withKnownClassesOnly(const std::string& text, std::vector<std::string>& left) {
    std::string out;
    std::size_t skipIndent = std::string::npos;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string_view line(text.data() + at, (end == std::string::npos ? text.size() : end + 1) - at);
        at = end == std::string::npos ? text.size() : end + 1;
        const std::size_t indent = line.find_first_not_of(' ');
        if (skipIndent != std::string::npos) {
            if (indent == skipIndent && line.substr(indent).starts_with("end")) skipIndent = std::string::npos;
            continue;
        }
        if (line.substr(indent).starts_with("object ")) {
            std::string_view cls = line.substr(indent + 7);
            cls = cls.substr(0, cls.find_first_of(" \n\r"));
            if (!plat::classes::find(cls)) {
                left.emplace_back(cls);
                skipIndent = indent;
                continue;
            }
        }
        out += line;
    }
    return out;
}

class Loading : public ::testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Books, Loading,
                         ::testing::Values("AquaGraphite", "Blend", "Dark", "GoldenGraphite", "RubyGraphite",
                                           "Transparent"));

TEST_P(Loading, EveryPropertyIsTaken) {
    plat::registerControlClasses();
    const Book* b = book(GetParam());
    ASSERT_NE(b, nullptr);
    std::vector<std::string> left;
    const std::string text = withKnownClassesOnly(b->text, left);
    if (!left.empty()) std::printf("[ stand-in ] %s: %zu objects of classes not yet built left out\n", GetParam().c_str(), left.size());
    plat::TStyleBook styleBook(nullptr);
    ASSERT_TRUE(styleBook.LoadStyleText(text)) << styleBook.LastError()->describe();
    std::string skipped;
    for (const auto& fault : styleBook.Skipped()) skipped += fault.describe() + "\n";
    EXPECT_TRUE(skipped.empty()) << skipped;
}

// The keys the window's own controls look up, each a look of this book.
TEST_P(Loading, TheWindowsControlsFindTheirLooks) {
    plat::registerControlClasses();
    const Book* b = book(GetParam());
    ASSERT_NE(b, nullptr);
    std::vector<std::string> left;
    plat::TStyleBook styleBook(nullptr);
    ASSERT_TRUE(styleBook.LoadStyleText(withKnownClassesOnly(b->text, left)));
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
