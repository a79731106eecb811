// The keys and the outermost layout of each book, as a lookup sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "BookCorpus.h"

namespace books {
namespace {

// Runs one set of checks against each of six style texts, comparing the parsed tree with that
// book's Expected entry and with fixed values. SetUp fetches the book named by the test parameter
// before each body; its fatal assertion stops GoogleTest from running the body, so the tests use b
// without a null check. The bodies only read the tree and depend on no order among themselves.
class EveryBook : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        b = book(GetParam());
        ASSERT_NE(b, nullptr);
    }
    const Book* b = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Books, EveryBook,
                         ::testing::Values("AquaGraphite", "Blend", "Dark", "GoldenGraphite", "RubyGraphite",
                                           "Transparent"));

TEST_P(EveryBook, OutermostLayoutIsAContainerOfTheWholeCanvas) {
    const auto& root = b->root();
    EXPECT_EQ(root.className, "TLayout");
    EXPECT_EQ(text(root, "Align").value_or(""), "alClient");
    // number gives an optional, so a missing property compares unequal to the figure and fails
    // instead of passing as zero.
    EXPECT_EQ(number(root, "Position.Y"), 33);
    EXPECT_EQ(number(root, "Width"), 1162);
    EXPECT_EQ(number(root, "Height"), b->expected->height);
    // A container only: a lookup never finds the outermost object itself.
    EXPECT_EQ(root.property("StyleName"), nullptr);
}

TEST_P(EveryBook, HoldsExactlyItsKeysAsSpelled) {
    std::vector<std::string> expected = commonKeys();
    for (const auto& k : b->expected->extraKeys) expected.push_back(k);
    // The comparison below counts repeats, so a second drop target needs its key listed once more:
    // 63 common keys, two extras and a second target would make 66 entries.
    if (b->expected->twoDropTargets) expected.push_back("droptargetstyle");
    std::vector<std::string> actual;
    for (const auto& child : b->root().children) {
        // The description carries a StyleName too, which would otherwise land among the keys; the
        // topLevel count at the end still includes it.
        if (child.className == "TStyleDescription") continue;
        const auto name = styleName(child);
        EXPECT_FALSE(name.empty()) << "a style object without a key at line " << child.line;
        actual.emplace_back(name);
    }
    // Sorting takes file order out of the comparison while keeping duplicates and letter case
    // significant.
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(static_cast<int>(b->root().children.size()), b->expected->topLevel);
}

TEST_P(EveryBook, OnlyTheDropTargetIsKeyedTwiceAndTheFirstIsTheOneFound) {
    std::map<std::string, std::vector<const plat::notation::ObjectNode*>> byKey;
    for (const auto& child : b->root().children) {
        std::string key(styleName(child));
        // Keys are folded as a lookup folds them, so "ExpanderButtonStyle" and
        // "expanderbuttonstyle" would collide here. The unsigned char parameter matters because
        // tolower is undefined for negative values other than EOF.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        byKey[key].push_back(&child);
    }
    for (const auto& [key, objects] : byKey) {
        if (key == "droptargetstyle") continue;
        EXPECT_EQ(objects.size(), 1u) << key;
    }
    const auto& drops = byKey["droptargetstyle"];
    // operator[] yields an empty list for an absent key, so this fatal size check must precede
    // front(). Objects were appended in file order, which makes front() the first one.
    ASSERT_EQ(drops.size(), b->expected->twoDropTargets ? 2u : 1u);
    // The one a lookup finds is the drop area proper, inviting a drop.
    EXPECT_EQ(topLevel(*b, "droptargetstyle"), drops.front());
    const auto* caption = part(*drops.front(), "text");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(text(*caption, "Text").value_or(""), "Drop here");
}

TEST_P(EveryBook, OnlyTheGlassBookDescribesItself) {
    const auto& children = b->root().children;
    int descriptions = 0;
    for (const auto& child : children) descriptions += child.className == "TStyleDescription";
    if (GetParam() != "Transparent") {
        EXPECT_EQ(descriptions, 0);
        return;
    }
    ASSERT_EQ(descriptions, 1);
    const auto& d = children.front();
    ASSERT_EQ(d.className, "TStyleDescription") << "the description comes first";
    EXPECT_EQ(text(d, "StyleName").value_or(""), "Transparent");
    EXPECT_FALSE(text(d, "Author").value_or("").empty());
    EXPECT_TRUE(text(d, "AuthorURL").value_or("").starts_with("https://"));
    EXPECT_EQ(text(d, "AuthorEMail"), std::optional<std::string_view>(""));
    // An empty target suits every platform, so the book is not refused.
    EXPECT_EQ(text(d, "PlatformTarget"), std::optional<std::string_view>(""));
    EXPECT_EQ(text(d, "MobilePlatform").value_or(""), "False");
    EXPECT_EQ(text(d, "RetinaDisplay").value_or(""), "False");
    EXPECT_EQ(text(d, "Version").value_or(""), "1.0");
}

// "FixedSize" fixes only the calendar; "FixedHeight" only the glass book's track bar,
// which is 24 high beside its 24 px thumb tag.
TEST_P(EveryBook, SizeMarkersStandOnlyWhereTheyBelong) {
    std::vector<std::string> fixedSize, fixedHeight;
    forEachObject(b->root(), [&](const plat::notation::ObjectNode& node, const plat::notation::ObjectNode* top) {
        if (node.className != "TStyleTag") return;
        if (styleName(node) == "FixedSize") fixedSize.emplace_back(styleName(*top));
        if (styleName(node) == "FixedHeight") fixedHeight.emplace_back(styleName(*top));
    });
    // Whole-list equality also rejects a second marker in the same look, since its key would then
    // be recorded twice.
    EXPECT_EQ(fixedSize, std::vector<std::string>{"calendarstyle"});
    if (GetParam() != "Transparent") {
        EXPECT_TRUE(fixedHeight.empty());
        return;
    }
    EXPECT_EQ(fixedHeight, std::vector<std::string>{"trackbarstyle"});
    const auto* trackBar = topLevel(*b, "trackbarstyle");
    ASSERT_NE(trackBar, nullptr);
    EXPECT_EQ(number(*trackBar, "Height"), 24);
    const auto* thumbSize = part(*trackBar, "ThumbSize");
    ASSERT_NE(thumbSize, nullptr);
    EXPECT_EQ(thumbSize->className, "TStyleTag");
    EXPECT_EQ(number(*thumbSize, "Tag"), 24);
}

}  // namespace
}  // namespace books
