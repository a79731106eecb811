#pragma once
// Assistive technology counts text in characters; the edit box keeps byte offsets into UTF-8.

#include <string_view>

namespace plat::access {

// Characters in text[0, bytes): continuation bytes do not start one.
inline int characterCount(std::string_view text, std::size_t bytes = std::string_view::npos) {
    int count = 0;
    const std::size_t end = bytes < text.size() ? bytes : text.size();
    for (std::size_t i = 0; i < end; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    return count;
}

// The byte where the character numbered `characters` starts; the end for one past it or
// beyond, the start for a negative one.
inline std::size_t byteOffset(std::string_view text, int characters) {
    if (characters <= 0) return 0;
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == characters) return i;
    return text.size();
}

}  // namespace plat::access
