#pragma once
// The line forms shared by the parts of the tree builder: how deep each level is
// indented, what opens an object, and the fault for a line at the wrong depth.

#include <string>
#include <string_view>

#include "Characters.h"
#include "LineScanner.h"
#include "ReadFailure.h"

namespace plat::notation::detail {

constexpr int kStep = 2;  // blanks per nesting level
// Each level costs a few stack frames; a text nested this deep is broken, not a style.
constexpr int kDeepestIndent = 1000;

inline bool isObjectHeader(std::string_view text) {
    return text.starts_with("object") && (text.size() == 6 || isBlank(text[6]));
}

[[noreturn]] inline void failIndent(const Line& line, int expected) {
    fail(line.number, "bad indentation: expected " + std::to_string(expected) + " blanks, found " +
                          std::to_string(line.indent));
}

}  // namespace plat::notation::detail
