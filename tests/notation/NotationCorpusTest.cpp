// Every file in the corpus folder is a text with its expectation beside it: either the
// tree it reads into, or the line and the words of the error that refuses it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TreeDump.h"
#include "plat/core/Notation.h"

namespace {

namespace fs = std::filesystem;
using plat::notation::read;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The names of the .txt files without extension, one per test case. Directory order is
// unspecified, so sorting keeps the order of the tests the same everywhere.
std::vector<std::string> corpusCases() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(NOTATION_CORPUS_DIR))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class NotationCorpus : public testing::TestWithParam<std::string> {
protected:
    // The parameter is a bare name: "sample" with ".expected" gives sample.expected in the corpus
    // folder.
    fs::path path(const char* extension) const { return fs::path(NOTATION_CORPUS_DIR) / (GetParam() + extension); }
};

TEST_P(NotationCorpus, ReadsAsExpected) {
    const std::string text = readFile(path(".txt"));
    // Checked before reading, since readFile returns an empty string for a file it cannot open.
    ASSERT_TRUE(fs::exists(path(".expected"))) << "no expectation beside " << path(".txt");
    const std::string expected = readFile(path(".expected"));

    const auto result = read(text);
    const std::string errorPrefix = "error line ";
    if (expected.starts_with(errorPrefix)) {
        // "error line 12: binary block is not terminated"
        std::istringstream expectation(expected.substr(errorPrefix.size()));
        int line = 0;
        char colon = 0;
        // For the example above this leaves 12 in line and ':' in colon. Skipping blanks makes the
        // fragment start at "binary", and getline then stops before the file's final line break.
        expectation >> line >> colon >> std::ws;
        std::string fragment;
        std::getline(expectation, fragment);
        ASSERT_FALSE(result.ok()) << "read a text that should be refused";
        EXPECT_EQ(result.error().line, line) << result.error().describe();
        // The expectation may quote just a part of the message, while the line number must match
        // exactly.
        EXPECT_NE(result.error().message.find(fragment), std::string::npos)
            << "message: " << result.error().message << "\nexpected to contain: " << fragment;
        EXPECT_EQ(result.error().describe(), "line " + std::to_string(result.error().line) + ": " +
                                                 result.error().message);
    } else {
        ASSERT_TRUE(result.ok()) << result.error().describe();
        // The dump must equal the file byte for byte, its last line break included.
        EXPECT_EQ(notation_test::dumpTree(result.document().root), expected);
    }
}

// File names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, NotationCorpus, testing::ValuesIn(corpusCases()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
