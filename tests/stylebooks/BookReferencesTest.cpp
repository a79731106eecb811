// Everything a book refers to is in the same book: nested controls' looks, by lookup or by
// class, and the picture its pieces are cut from.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "BookCorpus.h"

namespace books {
namespace {

// The key a nested control finds by its class when it names no look of its own.
const std::map<std::string_view, std::string_view> kClassKeys{
    {"TButton", "buttonstyle"},         {"TSpeedButton", "speedbuttonstyle"},
    {"TCheckBox", "checkboxstyle"},     {"TSizeGrip", "sizegripstyle"},
    {"TListBox", "listboxstyle"},       {"TScrollBar", "scrollbarstyle"},
    {"TSmallScrollBar", "smallscrollbarstyle"}, {"TTrack", "trackstyle"},
    {"TThumb", "thumbstyle"},           {"TExpanderButton", "expanderbuttonstyle"},
    {"TPopupBox", "popupboxstyle"},     {"TProgressBar", "progressbarstyle"},
};

class References : public ::testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Books, References,
                         ::testing::Values("AquaGraphite", "Blend", "Dark", "GoldenGraphite", "RubyGraphite",
                                           "Transparent"));

TEST_P(References, EveryLookupNamesAStyleObjectOfTheSameBook) {
    const Book* b = book(GetParam());
    ASSERT_NE(b, nullptr);
    int lookups = 0;
    forEachObject(b->root(), [&](const plat::notation::ObjectNode& node, const plat::notation::ObjectNode* top) {
        for (const char* property : {"StyleLookup", "SourceLookup"}) {
            const auto key = text(node, property);
            if (!key) continue;
            ++lookups;
            const auto* target = topLevel(*b, *key);
            EXPECT_NE(target, nullptr) << property << " '" << *key << "' in " << styleName(*top) << " (line "
                                       << node.line << ")";
            // A look never wears itself.
            EXPECT_NE(target, top) << styleName(*top);
        }
    });
    EXPECT_GT(lookups, 10);
}

TEST_P(References, NestedControlsWithoutALookupFindTheirClassKeyInTheBook) {
    const Book* b = book(GetParam());
    ASSERT_NE(b, nullptr);
    std::set<std::string> missing;
    forEachObject(b->root(), [&](const plat::notation::ObjectNode& node, const plat::notation::ObjectNode* top) {
        if (&node == top || text(node, "StyleLookup")) return;
        // Grid headings take the library's own header look on purpose.
        if (node.className == "THeader") return;
        const auto it = kClassKeys.find(node.className);
        if (it == kClassKeys.end()) return;
        if (!topLevel(*b, it->second))
            missing.insert(std::string(node.className) + " in " + std::string(styleName(*top)));
    });
    EXPECT_TRUE(missing.empty()) << *missing.begin();
}

// A lookup ignores ASCII case: the flat book's spelling still dresses expander buttons.
TEST(References, BlendsExpanderButtonIsFoundByTheLowerCaseKey) {
    const Book* b = book("Blend");
    ASSERT_NE(b, nullptr);
    const auto* look = topLevel(*b, "expanderbuttonstyle");
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(styleName(*look), "ExpanderButtonStyle");
}

}  // namespace
}  // namespace books
