#pragma once
// Words of an edit box's text, for moving, deleting and selecting by words. A word is a run
// of letters, digits, "_" and characters beyond ASCII that are not spaces; spaces and ASCII
// punctuation part words. Offsets are bytes of UTF-8, at characters' starts.

#include <cstddef>
#include <string_view>
#include <utility>

namespace plat::words {

// The start of the word at or before `at`: over the spaces and punctuation before it, then
// over the word (Ctrl+Left, Ctrl+Backspace).
std::size_t previousStart(std::string_view text, std::size_t at);
// The end of the word at or after `at`: over the spaces and punctuation after it, then over
// the word (Ctrl+Right, Ctrl+Delete).
std::size_t nextEnd(std::string_view text, std::size_t at);
// The word, run of spaces or run of punctuation that the character at `at` belongs to (the
// one before it at the end of the text), as [first, second).
std::pair<std::size_t, std::size_t> around(std::string_view text, std::size_t at);

}  // namespace plat::words
