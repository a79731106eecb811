#pragma once
// A broken rule in a fuzz target: said on standard error, then the process aborts, which
// the fuzzing engine records as a finding and the corpus runner as a failed test.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "broken rule: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzzing
