#pragma once
// Reading a style text the user named. Only such files are ever read from disk: a style
// text itself names no file (its pictures travel inside it).

#include <cstddef>
#include <string>

namespace showcase {

struct StyleFile {
    std::string path;  // as the user gave it
    std::string text;
};

// Larger than any style text a person writes (the six stored ones are a megabyte in all);
// a bigger file is taken for a mistake.
inline constexpr std::size_t kMaxStyleFileBytes = std::size_t{64} << 20;

struct StyleFileRead {
    bool ok = false;
    std::string text;
    std::string error;  // when !ok: why, as a person reads it ("No such file or directory")
};

// Reads a regular file whole. A folder, a device or a pipe is refused without waiting on
// it, as is a file over kMaxStyleFileBytes.
StyleFileRead readStyleFile(const std::string& path);

// The file's name without its folders, as the window's title and the notices name it.
std::string fileNameOf(const std::string& path);

}  // namespace showcase
