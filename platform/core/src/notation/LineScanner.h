#pragma once
// Splits a text into lines without copying: each line is a view with its leading blanks
// counted and its trailing blanks and "\r" cut off. Blank lines are skipped here, so no
// other part of the reader sees them.

#include <string_view>

namespace plat::notation::detail {

struct Line {
    std::string_view text;  // from the first non-blank to the last non-blank character
    int number = 0;         // 1-based
    int indent = 0;         // leading blanks (spaces only; a tab is part of the text)
};

class LineScanner {
public:
    explicit LineScanner(std::string_view text);

    // The next non-blank line; false at the end of the text.
    bool next(Line& line);

    // The text not yet scanned, starting at the next line.
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
    // Wider than the numbers lines carry, so that counting past the last one they can name
    // is seen and refused rather than wrapped.
    long long number_ = 0;
};

}  // namespace plat::notation::detail
