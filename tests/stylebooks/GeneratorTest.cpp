// The committed texts are exactly what the generator writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "BookCorpus.h"

namespace books {
namespace {

// ASSERT leaves the test at once, while ADD_FAILURE lets the loop go on, so one run names every
// stale book.
TEST(Generator, WritesTheCommittedTexts) {
    // The process id keeps runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("stylegen-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const std::string command = std::string("\"") + STYLEGEN_PROGRAM + "\" \"" + folder.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const Expected& e : expectations()) {
        const std::string file = e.name + ".style";
        const std::string written = readFile((folder / file).string());
        const std::string committed = readFile(std::string(STYLE_BOOKS_DIR) + "/" + file);
        ASSERT_FALSE(written.empty()) << file;
        if (written == committed) continue;
        // Say where they part, so a stale text is easy to find.
        std::size_t at = 0;
        while (at < written.size() && at < committed.size() && written[at] == committed[at]) ++at;
        const auto line = 1 + std::count(committed.begin(), committed.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        ADD_FAILURE() << file << " differs from what the generator writes, from line " << line
                      << "; run build/tools/stylegen/stylegen ui/styles";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace books
