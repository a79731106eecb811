// Texts at the reader's limits: more lines than a line number can name. The text is
// billions of bytes long but costs one shared page of memory: the same small buffer of
// newlines is mapped again and again, end to end, followed by an object.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "plat/core/Notation.h"

namespace {

// A read-only view of `blankLines` newlines followed by `tail`, in shared memory.
class ManyLines {
public:
    ManyLines(long long blankLines, const std::string& tail) {
        const long page = sysconf(_SC_PAGESIZE);
        chunk_ = static_cast<std::size_t>(page) * 256;
        const auto chunks = static_cast<std::size_t>(blankLines) / chunk_;
        const std::size_t rest = static_cast<std::size_t>(blankLines) % chunk_;
        // The last piece holds the remaining newlines, then the tail.
        const std::size_t lastSize = ((rest + tail.size() + page - 1) / page) * page;
        size_ = chunks * chunk_ + lastSize;

        newlines_ = memfd_create("newlines", 0);
        last_ = memfd_create("tail", 0);
        if (newlines_ < 0 || last_ < 0 || ftruncate(newlines_, static_cast<off_t>(chunk_)) != 0 ||
            ftruncate(last_, static_cast<off_t>(lastSize)) != 0)
            return;
        fill(newlines_, std::string(chunk_, '\n'));
        std::string lastPiece(rest, '\n');
        lastPiece += tail;
        lastPiece.resize(lastSize, ' ');
        fill(last_, lastPiece);

        base_ = mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (base_ == MAP_FAILED) {
            base_ = nullptr;
            return;
        }
        auto* at = static_cast<char*>(base_);
        for (std::size_t i = 0; i < chunks; ++i, at += chunk_)
            if (mmap(at, chunk_, PROT_READ, MAP_SHARED | MAP_FIXED, newlines_, 0) == MAP_FAILED) return;
        if (mmap(at, lastSize, PROT_READ, MAP_SHARED | MAP_FIXED, last_, 0) == MAP_FAILED) return;
        text_ = std::string_view(static_cast<const char*>(base_), chunks * chunk_ + rest + tail.size());
    }
    ~ManyLines() {
        if (base_) munmap(base_, size_);
        if (newlines_ >= 0) close(newlines_);
        if (last_ >= 0) close(last_);
    }

    // Empty when the memory could not be set up.
    std::string_view text() const { return text_; }

private:
    static void fill(int fd, const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }

    std::size_t chunk_ = 0;
    std::size_t size_ = 0;
    void* base_ = nullptr;
    int newlines_ = -1;
    int last_ = -1;
    std::string_view text_;
};

TEST(NotationLimits, LineNumbersEndAtTheLargestTheyCanNameAndATextBeyondIsRefused) {
    const std::string object = "object TLayout\nend\n";
    // The object's "end" is the last line a number can name: still read, with that number.
    {
        const ManyLines text(INT_MAX - 2, object);
        ASSERT_FALSE(text.text().empty()) << "cannot map the text";
        const auto result = plat::notation::read(text.text());
        ASSERT_TRUE(result.ok()) << result.error().describe();
        EXPECT_EQ(result.document().root.line, INT_MAX - 1);
    }
    // One line more and the text is refused, naming the last line that could be counted.
    {
        const ManyLines text(INT_MAX - 1, object);
        ASSERT_FALSE(text.text().empty()) << "cannot map the text";
        const auto result = plat::notation::read(text.text());
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().line, INT_MAX);
        EXPECT_NE(result.error().message.find("more than 2147483647 lines"), std::string::npos)
            << result.error().message;
    }
}

}  // namespace
