#pragma once
// Memory that read-only data of the program takes once it has been read.

#include <cstddef>
#include <string_view>

namespace plat {

// Lets the system take back the memory pages lying wholly inside `bytes`, when they are
// read-only data mapped from the program's files (the texts linked into it): reading them
// again brings them back from the file, unchanged. Returns the number of bytes let go; 0
// for anything else (the heap, the stack, writable data), which is left as it is.
std::size_t ReleaseReadOnlyPages(std::string_view bytes);

}  // namespace plat
