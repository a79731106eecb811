#pragma once
// The program's options. Without any it is the showcase as it always was; the options make
// it a style author's workbench:
//     showcase [--style FILE]...                 the window, wearing FILE, following its saves
//     showcase --sheet OUT.png [--style FILE] [--scale S]   a review sheet, without a window
//     showcase --help

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "StyleFile.h"

namespace showcase {

struct CommandLine {
    std::vector<StyleFile> styles;     // read whole, in the order given
    std::optional<std::string> sheet;  // where to write the review sheet
    double scale = 1;                  // the sheet's display scale
    bool help = false;
};

struct CommandLineParse {
    CommandLine line;
    std::string error;  // empty when the line can be used
};

// `arguments`: without the program's name. Every style file is read here, so a file that
// cannot be read is an error before anything else happens.
CommandLineParse parseCommandLine(std::span<const char* const> arguments);

// What --help prints.
std::string usageText();

// Exit code for a command line that cannot be used (with its reason on standard error).
inline constexpr int kUsageExitCode = 2;

}  // namespace showcase
