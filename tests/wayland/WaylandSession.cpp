#include "WaylandSession.h"

#include <cstdio>
#include <cstdlib>

#include "xkit/Wait.h"

namespace wayland_tests {

WaylandSession::~WaylandSession() {
    program.reset();
    std::remove(log.path().c_str());
}

void WaylandSession::start(const plat::host::HeadlessFrame& expected, int scale,
                           const wkit::WestonServer::KeyboardLayout& keyboard) {
    if (!wkit::WestonServer::available()) GTEST_FAIL() << "weston or Xvfb is not installed (tools/setup installs them)";
    weston = std::make_unique<wkit::WestonServer>(1024, 768, scale, 20, keyboard);
    auto environment = weston->clientEnvironment();
    environment.emplace_back("WAYLAND_DEBUG", "client");
    // Under AddressSanitizer: SDL's Wayland driver and what it loads for itself (libdecor
    // and its plugin, xkbcommon) keep a few allocations to the end whose modules the leak
    // check cannot name, so no suppression can single them out. Memory errors are still
    // caught here; the library's own leaks are looked for by the X11 and headless tests.
    const char* asan = std::getenv("ASAN_OPTIONS");
    environment.emplace_back("ASAN_OPTIONS", std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0");
    program = std::make_unique<xkit::ChildProcess>(std::vector<std::string>{SHOWCASE_PATH}, environment,
                                                   xkit::ChildOptions{{"DISPLAY", "WAYLAND_SOCKET"}, log.path()});
    std::optional<Offset> found;
    xkit::waitUntil([&] { return (found = findFrame(picture(), expected)).has_value(); }, kTimeout, 0.05);
    ASSERT_TRUE(found) << "the window's first frame did not show on the output; the program said: "
                       << log.otherLines();
    at = *found;
    weston->alignPointer();
    // Keys go to the output's window, so the compositor hands them to its focused client.
    weston->focus();
}

long WaylandSession::differingAfterWait(const plat::host::HeadlessFrame& expected, const plat::gfx::RectF& area) {
    long differing = -1;
    xkit::waitUntil([&] { return (differing = differingPixels(picture(), at, expected, area)) == 0; }, kTimeout, 0.02);
    return differing;
}

void WaylandSession::move(float x, float y) {
    weston->movePointer(at.x + static_cast<int>(x), at.y + static_cast<int>(y));
}

void WaylandSession::click(float x, float y, unsigned button) {
    move(x, y);
    weston->screen().pressButton(button);
    weston->screen().releaseButton(button);
}

}  // namespace wayland_tests
