// A fuzzed user at the showcase: each input is a fresh window and a script of actions,
// with the window's rules checked after every one.

#include <cstdint>

#include "FuzzCheck.h"
#include "UserSession.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::UserSession session;
    if (std::string wrong = session.play({data, size}); !wrong.empty()) fuzzing::broken(wrong);
    return 0;
}
