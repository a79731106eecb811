// What start-up leaves in memory: the style texts linked into the program are let go of
// once the window's books have read them, and nothing else is let go of that way.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "ShowcaseDriver.h"
#include "plat/core/Notation.h"
#include "plat/core/ObjectRegion.h"
#include "plat/core/Resources.h"
#include "plat/runtime/ReadOnlyPages.h"
#include "plat/runtime/TApplication.h"
#include "plat/styles/TStyleBook.h"

namespace showcase::testing {
namespace {

constexpr const char* kBookTexts[] = {"AquaGraphite", "Blend", "Dark", "GoldenGraphite", "RubyGraphite", "Transparent"};

std::size_t pageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

// How many of the pages lying wholly inside `bytes` are in this process's memory now
// (the "present" bit of /proc/self/pagemap).
std::size_t residentPages(std::string_view bytes) {
    const std::size_t page = pageSize();
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (start + page - 1) / page, last = (start + bytes.size()) / page;
    const int fd = open("/proc/self/pagemap", O_RDONLY);
    if (fd < 0) return SIZE_MAX;
    std::size_t present = 0;
    for (std::uintptr_t p = first; p < last; ++p) {
        std::uint64_t entry = 0;
        if (pread(fd, &entry, sizeof entry, static_cast<off_t>(p * sizeof entry)) != sizeof entry) {
            close(fd);
            return SIZE_MAX;
        }
        present += (entry >> 63) & 1;
    }
    close(fd);
    return present;
}

std::size_t wholePages(std::string_view bytes) {
    const std::size_t page = pageSize();
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (start + page - 1) / page, last = (start + bytes.size()) / page;
    return last > first ? last - first : 0;
}

// Reading every byte brings every page in.
std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t sum = 1469598103934665603ull;
    for (const char c : bytes) sum = (sum ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return sum;
}

TEST(StartupMemoryTest, TheStyleTextsAreNotInMemoryOnceTheWindowIsBuiltAndReadBackUnchanged) {
    std::string copies[std::size(kBookTexts)];
    for (std::size_t i = 0; i < std::size(kBookTexts); ++i) copies[i] = std::string(plat::resources::find(kBookTexts[i]));
    {
        ShowcaseDriver driver;
        for (const char* key : kBookTexts) {
            SCOPED_TRACE(key);
            const std::string_view text = plat::resources::find(key);
            ASSERT_GT(wholePages(text), 10u);
            EXPECT_EQ(residentPages(text), 0u) << "of " << wholePages(text) << " pages";
        }
        // The window still wears a book it switches to.
        driver.clickOn(*driver.form().RadioButton6);
        EXPECT_EQ(driver.form().StyleBook(), driver.form().StyleBook3);
        EXPECT_FALSE(driver.form().StyleBook3->IsEmpty());
    }
    for (std::size_t i = 0; i < std::size(kBookTexts); ++i) {
        SCOPED_TRACE(kBookTexts[i]);
        const std::string_view text = plat::resources::find(kBookTexts[i]);
        EXPECT_EQ(checksum(text), checksum(copies[i])) << "the text reads back changed";
        EXPECT_EQ(residentPages(text), wholePages(text));
    }
}

// The blocks kept after start-up for reading more large texts and books go back to the
// system once start-up is over; a book read later still reads, into fresh blocks.
TEST(StartupMemoryTest, TheBlocksKeptForReadingGoBackOnceStartUpIsOver) {
    ShowcaseDriver driver;
    EXPECT_GT(plat::notation::KeptBlocks(), 0u) << "the six books' trees leave blocks for the next";
    plat::Application->ReleaseStartupMemory();
    EXPECT_EQ(plat::notation::KeptBlocks(), 0u);
    EXPECT_EQ(plat::KeptObjectBlocks(), 0u);
    plat::TStyleBook& book = *driver.form().StyleBook4;
    ASSERT_TRUE(book.LoadStyleText(plat::resources::find("Dark")));
    EXPECT_TRUE(book.Skipped().empty());
    EXPECT_NE(book.FindStyle("buttonstyle"), nullptr);
    driver.clickOn(*driver.form().RadioButton7);
    EXPECT_EQ(driver.form().StyleBook(), &book);
    EXPECT_GT(plat::notation::KeptBlocks(), 0u) << "its tree's block is kept again";
}

// Memory that is not read-only data of a file would lose its content: it is left alone.
std::string writableText(64 * 1024, 'w');

TEST(StartupMemoryTest, OnlyReadOnlyDataOfTheProgramIsLetGo) {
    const std::string onTheHeap(256 * 1024, 'h');
    char onTheStack[3 * 4096];
    for (char& c : onTheStack) c = 's';
    static char writableGlobal[64 * 1024];
    for (char& c : writableGlobal) c = 'g';
    struct Case {
        const char* what;
        std::string_view bytes;
        char filler;
    };
    for (const Case& c : {Case{"heap", onTheHeap, 'h'}, Case{"stack", {onTheStack, sizeof onTheStack}, 's'},
                          Case{"writable global", {writableGlobal, sizeof writableGlobal}, 'g'},
                          Case{"global string's heap", writableText, 'w'}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plat::ReleaseReadOnlyPages(c.bytes), 0u);
        EXPECT_EQ(c.bytes.find_first_not_of(c.filler), std::string_view::npos) << "its content was lost";
    }
    EXPECT_EQ(plat::ReleaseReadOnlyPages({}), 0u);

    const std::string_view text = plat::resources::find("Dark");
    const std::uint64_t before = checksum(text);
    EXPECT_EQ(residentPages(text), wholePages(text));
    EXPECT_EQ(plat::ReleaseReadOnlyPages(text), wholePages(text) * pageSize());
    EXPECT_EQ(residentPages(text), 0u);
    EXPECT_EQ(checksum(text), before);
    // Pages shared with what lies beside the text stay: a text inside one page lets go of nothing.
    EXPECT_EQ(plat::ReleaseReadOnlyPages(text.substr(100, 200)), 0u);
}

}  // namespace
}  // namespace showcase::testing
