// How objects, properties, collections and binary blocks nest, and what the caller gets
// back: names, order, line numbers, payloads that outlive moves of the document.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat/core/Notation.h"

namespace {

using plat::notation::CollectionItem;
using plat::notation::ObjectNode;
using plat::notation::read;
using plat::notation::ReadResult;
using plat::notation::ValueKind;

// The views point at storage held by the tree or its source text, so use the result while both are
// alive.
std::vector<std::string_view> propertyNames(const ObjectNode& node) {
    std::vector<std::string_view> names;
    for (const auto& property : node.properties) names.push_back(property.name);
    return names;
}

// Copies the bytes into a vector, so that they compare with == against a written-out list and
// print in full when they differ.
std::vector<std::uint8_t> bytesOf(const plat::notation::Value& value) {
    return {value.bytes.begin(), value.bytes.end()};
}

// The name is optional: with a colon the word before it is the name and the word after it the
// class, and a space before the colon makes no difference. A lone word is the class.
TEST(NotationStructure, ObjectsCarryTheirInstanceNameWhenGiven) {
    const std::string text =
        "object Form1: TForm1\n"
        "  object Panel1 : TPanel\n"
        "    object TRectangle\n"
        "    end\n"
        "  end\n"
        "end\n";
    const ReadResult result = read(text);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const ObjectNode& form = result.document().root;
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ(form.className, "TForm1");
    // ASSERT, not EXPECT, because the next line indexes the child and would read out of bounds if
    // the list were empty.
    ASSERT_EQ(form.children.size(), 1u);
    const ObjectNode& panel = form.children[0];
    EXPECT_EQ(panel.name, "Panel1");
    EXPECT_EQ(panel.className, "TPanel");
    EXPECT_EQ(panel.line, 2);
    ASSERT_EQ(panel.children.size(), 1u);
    EXPECT_EQ(panel.children[0].name, "");
    EXPECT_EQ(panel.children[0].className, "TRectangle");
    // Lines count from 1 at the first line of the text, so the third line's object reports 3.
    EXPECT_EQ(panel.children[0].line, 3);
}

TEST(NotationStructure, PropertiesBetweenChildrenKeepTextOrderInBothLists) {
    const std::string text =
        "object TLayout\n"
        "  Align = alClient\n"
        "  object TText\n"
        "  end\n"
        "  Width = 10\n"
        "  object TRectangle\n"
        "    Opacity = 0.5\n"
        "  end\n"
        "  Height = 20\n"
        "end\n";
    const ReadResult result = read(text);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const ObjectNode& root = result.document().root;
    EXPECT_EQ(propertyNames(root), (std::vector<std::string_view>{"Align", "Width", "Height"}));
    EXPECT_EQ(root.properties[1].line, 5);
    EXPECT_EQ(root.properties[2].line, 9);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].className, "TText");
    EXPECT_EQ(root.children[1].className, "TRectangle");
    // Opacity must land in the inner object and not in the list of the object around it.
    EXPECT_EQ(propertyNames(root.children[1]), (std::vector<std::string_view>{"Opacity"}));
    EXPECT_EQ(root.children[1].properties[0].line, 7);
}

// A repeated name is no fault: the text reads, and the lookup gives the earlier entry.
TEST(NotationStructure, PropertyFindsTheFirstOfItsName) {
    const std::string text =
        "object TText\n"
        "  Text = 'first'\n"
        "  Text = 'second'\n"
        "end\n";
    const ReadResult result = read(text);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const auto* found = result.document().root.property("Text");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value.text, "first");
    // The lookup is case-sensitive, and a name that is not there gives a null pointer, not an
    // error.
    EXPECT_EQ(result.document().root.property("text"), nullptr);
}

// An item is a property list of its own, so it can hold binary data, a further collection or
// nothing. The line checks after each multi-line value show that the count keeps up with the lines
// it used.
TEST(NotationStructure, ItemsHoldAnyValueIncludingCollectionsAndBinaryBlocks) {
    const std::string text =
        "object TFloatKeyAnimation\n"
        "  Keys = <\n"
        "    item\n"
        "      Key = 0.25\n"
        "      Data = {\n"
        "        0102\n"
        "        03}\n"
        "      Inner = <\n"
        "        item\n"
        "          Flags = [a, b]\n"
        "        end>\n"
        "      Value = 'x'\n"
        "    end\n"
        "    item\n"
        "    end>\n"
        "  Duration = 1\n"
        "end\n";
    const ReadResult result = read(text);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const ObjectNode& root = result.document().root;
    ASSERT_EQ(propertyNames(root), (std::vector<std::string_view>{"Keys", "Duration"}));
    const auto& keys = root.properties[0].value;
    ASSERT_EQ(keys.kind, ValueKind::Collection);
    ASSERT_EQ(keys.items.size(), 2u);

    const CollectionItem& first = keys.items[0];
    EXPECT_EQ(first.line, 3);
    ASSERT_EQ(first.properties.size(), 4u);
    // An exact comparison is sound here, since 0.25 has an exact double.
    EXPECT_EQ(first.properties[0].value.number, 0.25);
    EXPECT_EQ(bytesOf(first.properties[1].value), (std::vector<std::uint8_t>{1, 2, 3}));
    const auto& inner = first.properties[2].value;
    ASSERT_EQ(inner.items.size(), 1u);
    EXPECT_EQ(inner.items[0].line, 9);
    ASSERT_EQ(inner.items[0].properties.size(), 1u);
    EXPECT_EQ(inner.items[0].properties[0].value.members.size(), 2u);
    EXPECT_EQ(first.properties[3].value.text, "x");
    EXPECT_EQ(first.properties[3].line, 12);

    EXPECT_EQ(keys.items[1].line, 14);
    // An item without properties still counts as an entry and is not dropped.
    EXPECT_TRUE(keys.items[1].properties.empty());
    EXPECT_EQ(root.properties[1].line, 16);
}

// Digits pair up over the whole block, not line by line. The first line has seven, so its last 4
// joins the 7 that opens the next line to make 0x47. The 24 digits give 12 bytes, and upper and
// lower case may mix.
TEST(NotationStructure, BinaryDigitsMayBreakAnywhereAcrossLines) {
    const std::string text =
        "object TImage\n"
        "  Bitmap.PNG = {\n"
        "    89504e4\n"
        "    70D0A1A0A000\n"
        "    0000D\n"
        "    }\n"
        "end\n";
    const ReadResult result = read(text);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    EXPECT_EQ(bytesOf(result.document().root.properties[0].value),
              (std::vector<std::uint8_t>{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D}));
}

TEST(NotationStructure, ALargeBinaryBlockDecodesWhole) {
    std::string text = "object TImage\n  Bitmap.PNG = {\n";
    std::vector<std::uint8_t> expected;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // 3000 lines of 32 bytes make 96000 bytes, written to the text and to the expected list in the
    // same pass.
    for (int line = 0; line < 3000; ++line) {
        text += "    ";
        for (int i = 0; i < 32; ++i) {
            const auto byte = static_cast<std::uint8_t>(line * 31 + i * 7);
            expected.push_back(byte);
            text += kDigits[byte >> 4];
            text += kDigits[byte & 15];
        }
        text += line == 2999 ? "}\n" : "\n";
    }
    text += "  WrapMode = iwTile\nend\n";
    const ReadResult result = read(text);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const auto& root = result.document().root;
    EXPECT_EQ(bytesOf(root.properties[0].value), expected);
    EXPECT_EQ(root.properties[1].line, 3003);
}

// 'It''s' and the text with #13#10 differ from their source characters, so they cannot be plain
// slices of the text. Whatever holds the decoded form has to stay valid through a move of the
// document.
TEST(NotationStructure, DecodedValuesStayValidWhenTheDocumentMoves) {
    const std::string text =
        "object TText\n"
        "  Text = 'It''s'\n"
        "  Long = 'a much longer text that does not fit a short buffer'#13#10\n"
        "  Data = {0A0B}\n"
        "  Sides = [sdTop, sdLeft]\n"
        "end\n";
    std::vector<ReadResult> results;
    for (int i = 0; i < 20; ++i) results.push_back(read(text));  // moves as the vector grows
    // Takes the tree out of one result, and the clear below destroys all of the results. From
    // there on the values may rest on nothing but the moved document and the source text, which is
    // still in scope.
    plat::notation::Document moved = std::move(results.front().document());
    results.clear();

    ASSERT_EQ(moved.root.properties.size(), 4u);
    // Short and long text are both checked because a std::string commonly keeps short text inside
    // the object itself, where a move changes its address, while long text sits on the heap.
    EXPECT_EQ(moved.root.properties[0].value.text, "It's");
    EXPECT_EQ(moved.root.properties[1].value.text, "a much longer text that does not fit a short buffer\r\n");
    EXPECT_EQ(bytesOf(moved.root.properties[2].value), (std::vector<std::uint8_t>{0x0A, 0x0B}));
    EXPECT_EQ(moved.root.properties[3].value.members[1], "sdLeft");
}

// Gives one object per line and then the matching ends. The object at nesting depth n, with the
// root at 1, is on line n, which lets the test below check depth by line number.
std::string nestedText(int depth) {
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += std::string(static_cast<std::size_t>(level) * 2, ' ') + "object TLayout\n";
    // Counts down so that each end gets the indentation of the object it closes.
    for (int level = depth - 1; level >= 0; --level)
        text += std::string(static_cast<std::size_t>(level) * 2, ' ') + "end\n";
    return text;
}

TEST(NotationStructure, DeepNestingReadsUpToALimitAndIsRefusedBeyond) {
    const std::string deep = nestedText(400);
    const ReadResult accepted = read(deep);
    ASSERT_TRUE(accepted.ok()) << accepted.error().describe();
    const ObjectNode* node = &accepted.document().root;
    // Starts at 1 because the root is itself a level.
    int depth = 1;
    while (!node->children.empty()) {
        node = &node->children[0];
        ++depth;
    }
    EXPECT_EQ(depth, 400);
    EXPECT_EQ(node->line, 400);

    // Far past the limit, yet the reported line is the first object too many and not the end of
    // the text.
    const std::string tooDeep = nestedText(5000);
    const ReadResult refused = read(tooDeep);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find("nested too deeply"), std::string::npos);
    EXPECT_EQ(refused.error().line, 501);  // the first object past 500 levels
}

}  // namespace
