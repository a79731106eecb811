/*
 * Tests the version resource by parsing it into blocks and checking its three parts: the fixed
 * binary fields, the table of version strings and the language and code page pair. Each test
 * parses its own copy and descends from the root by key or by position. Sizes and counts are
 * asserted before anything is indexed, so a malformed resource fails at that check.
 */
#include "ByteReader.h"
#include "CompiledResources.h"
#include "VersionBlock.h"

#include <string>
#include <utility>

namespace {

// Narrows each unit to one byte, which is exact for ASCII, and all keys and values expected here
// are ASCII.
std::string narrow(const std::u16string& s) { return {s.begin(), s.end()}; }

class VersionInfo : public CompiledResources {
protected:
    static VersionBlock root() {
        const ResEntry* e = only(ResType::Version, ResId{1, {}});
        // Throwing ends the test at once, which an ASSERT could not do in a function that returns
        // a value.
        if (!e) throw std::runtime_error("no version resource 1");
        EXPECT_EQ(e->language, kLangEnglishUs);
        return parseVersionResource(e->data);
    }
};

TEST_F(VersionInfo, FixedPartDescribesVersionOneApplication) {
    EXPECT_EQ(entriesOfType(resources(), ResType::Version).size(), 1u);
    // Kept in a named local because childrenNamed returns pointers into this tree.
    const VersionBlock info = root();
    EXPECT_EQ(narrow(info.key), "VS_VERSION_INFO");
    EXPECT_FALSE(info.isText);
    // 13 * 4 = 52 bytes, exactly what the loop below reads.
    ASSERT_EQ(info.value.size(), 52u) << "VS_FIXEDFILEINFO is 13 DWORDs";

    const ByteReader fixed(info.value, "fixed file info");
    // Rows follow the stored order, since the row index gives the offset: "file OS" has index 8
    // and is read at byte 32. In the version fields the upper half is the major number, so
    // 0x00010000 stands for 1.0.
    const std::pair<const char*, std::uint32_t> fields[] = {
        {"signature", 0xFEEF04BD},   {"structure version", 0x00010000},
        {"file version high", 0x00010000}, {"file version low", 0},
        {"product version high", 0x00010000}, {"product version low", 0},
        {"file flags mask", 0x3F},   {"file flags", 0},
        {"file OS", 0x4},            {"file type", 0x1},
        {"file subtype", 0},         {"file date high", 0},
        {"file date low", 0},
    };
    for (std::size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(fixed.u32(i * 4), fields[i].second) << fields[i].first;
}

TEST_F(VersionInfo, StringTableHoldsExactlyTheTwoVersionStrings) {
    const VersionBlock info = root();
    // Together with the lookups by key here and in the translation test, this count leaves no room
    // for a third block.
    ASSERT_EQ(info.children.size(), 2u) << "StringFileInfo and VarFileInfo only";
    const auto stringInfo = info.childrenNamed(u"StringFileInfo");
    ASSERT_EQ(stringInfo.size(), 1u);
    ASSERT_EQ(stringInfo[0]->children.size(), 1u) << "one string table";
    const VersionBlock& table = stringInfo[0]->children[0];
    // The key spells the language and code page as hex digits, 0409 and 04E4, the same pair the
    // translation test reads as numbers.
    EXPECT_EQ(narrow(table.key), "040904E4");

    // Gathered in file order and compared as one list, so a missing, added or reordered string
    // fails.
    std::vector<std::pair<std::string, std::string>> strings;
    for (const VersionBlock& s : table.children) {
        EXPECT_TRUE(s.isText) << narrow(s.key);
        EXPECT_TRUE(s.children.empty()) << narrow(s.key);
        strings.emplace_back(narrow(s.key), narrow(s.text()));
    }
    const std::vector<std::pair<std::string, std::string>> expected = {{"FileVersion", "1.0.0.0"},
                                                                       {"ProductVersion", "1.0.0.0"}};
    EXPECT_EQ(strings, expected);
}

TEST_F(VersionInfo, TranslationIsUsEnglishWindowsLatin1) {
    const VersionBlock info = root();
    const auto varInfo = info.childrenNamed(u"VarFileInfo");
    ASSERT_EQ(varInfo.size(), 1u);
    ASSERT_EQ(varInfo[0]->children.size(), 1u);
    const VersionBlock& translation = varInfo[0]->children[0];
    EXPECT_EQ(narrow(translation.key), "Translation");
    EXPECT_FALSE(translation.isText);
    // Two 16-bit words make one pair; a second translation would double the size to 8.
    ASSERT_EQ(translation.value.size(), 4u) << "one language and code page pair";
    const ByteReader pair(translation.value, "translation");
    // 0x0409 is 1033, the language the resource entry itself carries; 0x04E4 is code page 1252.
    EXPECT_EQ(pair.u16(0), 0x0409) << "language";
    EXPECT_EQ(pair.u16(2), 0x04E4) << "code page";
}

}  // namespace
