// Damaged texts: cut at every byte, or with one byte replaced by a character that means
// something to the reader. Each must be read or refused with a line inside the text,
// never crash or hang; a cut text that still reads must read as the whole one did.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TreeDump.h"
#include "CorpusText.h"
#include "plat/core/Notation.h"

namespace {

using plat::notation::read;


int lineCount(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class NotationDamage : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        text_ = corpusText(GetParam());
        ASSERT_FALSE(text_.empty());
        const auto whole = read(text_);
        ASSERT_TRUE(whole.ok()) << whole.error().describe();
        wholeDump_ = notation_test::dumpTree(whole.document().root);
    }

    std::string text_;
    std::string wholeDump_;
};

TEST_P(NotationDamage, EveryCutIsReadOrRefusedWithALineInside) {
    int refused = 0;
    for (std::size_t length = 0; length < text_.size(); ++length) {
        const std::string cut = text_.substr(0, length);
        const auto result = read(cut);
        if (result.ok()) {
            EXPECT_EQ(notation_test::dumpTree(result.document().root), wholeDump_) << "cut at " << length;
            continue;
        }
        ++refused;
        EXPECT_GE(result.error().line, 1) << "cut at " << length;
        EXPECT_LE(result.error().line, lineCount(cut)) << "cut at " << length << ": " << result.error().describe();
        EXPECT_FALSE(result.error().message.empty());
    }
    // Only a cut inside the last line break may still read.
    EXPECT_EQ(refused, static_cast<int>(text_.size()) - 1);
}

TEST_P(NotationDamage, EveryReplacedByteIsReadOrRefusedWithALineInside) {
    const char replacements[] = {'\'', '{', '}', '<', '>', '[', ']', '#', '=', '\n', '\r', '\t', ' ', 'G', '-',
                                 '.', ':', '\0', '\x80'};
    for (std::size_t at = 0; at < text_.size(); ++at) {
        for (char replacement : replacements) {
            std::string damaged = text_;
            damaged[at] = replacement;
            const auto result = read(damaged);
            if (result.ok()) continue;
            EXPECT_GE(result.error().line, 1);
            EXPECT_LE(result.error().line, lineCount(damaged))
                << "byte " << at << " set to " << int(replacement) << ": " << result.error().describe();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, NotationDamage, testing::Values("style_sample.txt", "window_definition.txt"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
