#pragma once
// Runs the real program and keeps what it said on each stream.

#include <string>
#include <vector>

namespace showcase::testing {

struct ProgramRun {
    int exitCode = -1;  // -1: it did not end by itself
    std::string out, err;
};

// No shell in between; no display is given, so the program cannot open a window. With
// `withoutPrivilege`, a program started by the superuser runs as "nobody" (so a file's
// permissions bind it as they bind a user).
ProgramRun runProgram(const std::vector<std::string>& argv, bool withoutPrivilege = false);

}  // namespace showcase::testing
