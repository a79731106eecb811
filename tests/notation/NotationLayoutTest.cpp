// Line endings, blank lines, trailing blanks and a byte order mark change nothing in the
// tree, line numbers included.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TreeDump.h"
#include "CorpusText.h"
#include "plat/core/Notation.h"

namespace {

using plat::notation::read;


// The search goes on behind the inserted text. Turning "\n" into "\r\n" would otherwise find the
// same line break again and never end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A refusal comes back as text too, so a failed comparison shows the reader's reason in place of a
// tree.
std::string dumpOf(const std::string& text) {
    const auto result = read(text);
    if (!result.ok()) return "refused: " + result.error().describe();
    return notation_test::dumpTree(result.document().root);
}

class NotationLayout : public testing::TestWithParam<const char*> {};

TEST_P(NotationLayout, CrLfLineEndingsReadTheSame) {
    const std::string text = corpusText(GetParam());
    ASSERT_FALSE(text.empty());
    // The corpus file must have plain line feeds, or the replacement would produce "\r\r\n".
    ASSERT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(dumpOf(replaceAll(text, "\n", "\r\n")), dumpOf(text));
}

TEST_P(NotationLayout, TrailingBlanksAreIgnored) {
    const std::string text = corpusText(GetParam());
    // Puts spaces and a tab before every line break, together with the CR LF ending.
    EXPECT_EQ(dumpOf(replaceAll(text, "\n", "  \t \r\n")), dumpOf(text));
}

TEST_P(NotationLayout, ByteOrderMarkAndMissingFinalLineBreakAreAccepted) {
    std::string text = corpusText(GetParam());
    ASSERT_EQ(text.back(), '\n');
    text.pop_back();
    // The left side has the mark and no final line break; the right side is the file as it was.
    EXPECT_EQ(dumpOf("\xEF\xBB\xBF" + text), dumpOf(text + "\n"));
}

INSTANTIATE_TEST_SUITE_P(Corpus, NotationLayout, testing::Values("style_sample.txt", "window_definition.txt"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may not contain a dot: "style_sample.txt" becomes
                             // style_sample.
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

TEST(NotationLayoutBlankLines, BlankLinesAnywhereAreSkippedButCounted) {
    // Blank lines stand before, inside and after the object, its item list and its binary block.
    // One holds only spaces and one ends in CR LF.
    const std::string text =
        "\n"
        "object TRectangle\n"
        "\n"
        "  Fill.Gradient.Points = <\n"
        "   \n"
        "    item\n"
        "\n"
        "      Offset = 0.5\n"
        "    end>\n"
        "  Data.Path = {\n"
        "\r\n"
        "    0102\n"
        "\n"
        "    03}\n"
        "\n"
        "end\n"
        "\n";
    const auto result = read(text);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const auto& root = result.document().root;
    EXPECT_EQ(root.line, 2);
    ASSERT_EQ(root.properties.size(), 2u);
    EXPECT_EQ(root.properties[0].line, 4);
    ASSERT_EQ(root.properties[0].value.items.size(), 1u);
    EXPECT_EQ(root.properties[0].value.items[0].line, 6);
    EXPECT_EQ(root.properties[0].value.items[0].properties[0].line, 8);
    EXPECT_EQ(root.properties[1].line, 10);
    // The digits 0102 and 03, split by a blank line, join into three bytes.
    EXPECT_EQ(root.properties[1].value.bytes.size(), 3u);
}

TEST(NotationLayoutBlankLines, ErrorLinesCountCrLfLines) {
    const auto result = read("object TText\r\n\r\n  Text = 'open\r\nend\r\n");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().line, 3);
    EXPECT_EQ(result.error().describe(), "line 3: string is not terminated");
}

}  // namespace
