// Books whose objects share blocks of memory: each keeps its objects whole whatever becomes
// of the others, and books read on two threads at once come out as they do on one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "StyleTexts.h"
#include "plat/core/ObjectRegion.h"
#include "plat/styles/RegisterStyleClasses.h"
#include "plat/styles/TRectangle.h"
#include "plat/styles/TStyleBook.h"

namespace {

using namespace plat;
using styletest::bookFrom;
using styletest::styleText;

// A look of `count` rectangles keyed "part0", "part1", ... each as wide as its number
// plus `base`, with a gradient of two points of its own.
std::string partsText(int count, int base) {
    std::string objects;
    for (int i = 0; i < count; ++i) {
        objects += "  object TRectangle\n    StyleName = 'part" + std::to_string(i) + "'\n    Width = " +
                   std::to_string(base + i) + ".000000000000000000\n    Fill.Kind = bkGradient\n"
                   "    Fill.Gradient.Points = <\n      item\n        Color = xFF102030\n"
                   "        Offset = 0.000000000000000000\n      end\n      item\n        Color = xFF405060\n"
                   "        Offset = 1.000000000000000000\n      end>\n  end\n";
    }
    return styleText(objects);
}

// Every part as the text made it: found by its key, as wide as it was written, its
// gradient's points intact. Empty when all are.
std::string damageIn(const TStyleBook& book, int count, int base) {
    for (int i = 0; i < count; ++i) {
        const std::string key = "part" + std::to_string(i);
        const auto* part = static_cast<const TRectangle*>(book.FindStyle(key));
        if (!part) return key + " is missing";
        if (part->Width() != static_cast<float>(base + i)) return key + " has the wrong width";
        const TGradient& g = *part->Fill()->Gradient();
        if (g.PointCount() != 2 || g.Point(0)->Color() != 0xFF102030u || g.Point(1)->Color() != 0xFF405060u)
            return key + " has other gradient points";
    }
    return {};
}

constexpr int kParts = 400;

TEST(BookMemory, ABooksObjectsStayWholeWhateverBecomesOfTheBooksReadBeforeAndAfterIt) {
    if (!kObjectRegionInUse) GTEST_SKIP() << "objects come from the heap in this build";
    using Books = std::unique_ptr<TStyleBook>;
    struct Case {
        const char* what;
        std::function<void(Books& before, Books& after)> happen;
        int beforeBase;  // what the book before then holds; 0: nothing
    };
    const Case cases[] = {
        {"the book read before it goes", [](Books& before, Books&) { before.reset(); }, 0},
        {"the book read after it goes", [](Books&, Books& after) { after.reset(); }, 1000},
        {"both others go", [](Books& before, Books& after) { before.reset(), after.reset(); }, 0},
        {"the book before reads another text",
         [](Books& before, Books&) { EXPECT_TRUE(before->LoadStyleText(partsText(kParts, 5000))); }, 5000},
        {"the book before is emptied", [](Books& before, Books&) { before->Clear(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Books before = bookFrom(partsText(kParts, 1000));
        Books kept = bookFrom(partsText(kParts, 2000));
        Books after = bookFrom(partsText(kParts, 3000));
        ASSERT_FALSE(kept->LastError()) << kept->LastError()->describe();
        ASSERT_TRUE(detail::inObjectRegion(kept->Root())) << "the book's objects are not where this test looks";
        c.happen(before, after);
        // Memory given back is taken again by books read now.
        std::vector<Books> more;
        for (int i = 0; i < 3; ++i) more.push_back(bookFrom(partsText(kParts, 4000)));
        EXPECT_EQ(damageIn(*kept, kParts, 2000), "");
        if (c.beforeBase) EXPECT_EQ(damageIn(*before, kParts, c.beforeBase), "");
        else EXPECT_TRUE(!before || before->IsEmpty());
        for (const Books& book : more) EXPECT_EQ(damageIn(*book, kParts, 4000), "");
    }
}

TEST(BookMemory, ObjectsMadeOutsideABooksReadingComeFromTheHeap) {
    if (!kObjectRegionInUse) GTEST_SKIP() << "objects come from the heap in this build";
    auto book = bookFrom(partsText(1, 0));
    const auto alone = std::make_unique<TRectangle>(nullptr);
    EXPECT_TRUE(detail::inObjectRegion(book->Root()));
    EXPECT_FALSE(detail::inObjectRegion(alone.get()));
    EXPECT_FALSE(detail::inObjectRegion(book.get())) << "the book itself was made before its reading";
}

// Each thread reads books and lets go of some while the other does the same; every book
// must come out as the same text read on this thread alone does.
TEST(BookMemory, BooksReadOnTwoThreadsAtOnceComeOutAsOnOne) {
    registerStyleClasses();
    constexpr int kBooksPerThread = 12;
    std::string damage[2];
    const auto readSome = [](int base, std::string& found) {
        std::vector<std::unique_ptr<TStyleBook>> books;
        for (int i = 0; i < kBooksPerThread; ++i) {
            books.push_back(bookFrom(partsText(kParts / 4, base + i)));
            if (i % 3 == 2) books.erase(books.begin());  // given back while the other thread reads
        }
        for (std::size_t i = 0; i < books.size() && found.empty(); ++i) {
            const int read = base + static_cast<int>(i + (kBooksPerThread - books.size()));
            found = damageIn(*books[i], kParts / 4, read);
        }
    };
    std::thread other(readSome, 10000, std::ref(damage[1]));
    readSome(20000, damage[0]);
    other.join();
    EXPECT_EQ(damage[0], "");
    EXPECT_EQ(damage[1], "");
}

}  // namespace
