#pragma once
// The review sheet: the window, in the look given (or the default one), pictured on the
// headless host in each state a look must be seen in, labelled, three by three in one PNG.
// No window is opened.

#include "CommandLine.h"

namespace showcase {

// Margins, label band and header of the sheet, in logical pixels.
struct SheetLayout {
    static constexpr int kColumns = 3;
    static constexpr int kMargin = 16, kHeader = 28, kLabel = 24;
};

// Writes the sheet for `line.sheet`, with `line.styles` (at most one) worn and at
// `line.scale`. Returns the exit code: 0 written, 2 not (the reason on standard error: a
// style text refused, with its line; a file that could not be written). What the loader
// passed over in the text is said on standard error, and the sheet is written.
int writeReviewSheet(const CommandLine& line);

}  // namespace showcase
