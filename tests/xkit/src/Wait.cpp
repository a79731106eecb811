/*
 * Polls a condition until a steady-clock deadline, which changes to the system time cannot move.
 * The condition is asked before the time, so even a zero timeout gets one try.
 */
#include "xkit/Wait.h"

#include <chrono>
#include <thread>

namespace xkit {

bool waitUntil(const std::function<bool()>& condition, double timeoutSeconds, double pollSeconds) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        if (condition()) return true;
        if (clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::duration<double>(pollSeconds));
    }
}

}  // namespace xkit
