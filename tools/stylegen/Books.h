#pragma once
// The six style books as the generator writes them.

#include <string>
#include <vector>

namespace stylegen {

struct BookText {
    std::string fileName;  // "AquaGraphite.style"
    std::string text;
    int objects = 0;       // in the tree, the outermost layout included
};

std::vector<BookText> buildBooks();

// The outermost layout's Height: the first book's canvas is taller.
inline constexpr double kFirstBookHeight = 892;
inline constexpr double kBookHeight = 724;

}  // namespace stylegen
