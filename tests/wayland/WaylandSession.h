#pragma once
// The real program as a Wayland client of a private weston: started with no X11 display in
// its environment and libwayland's request log on its standard error, and found on the
// output by its first frame.

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "OutputPicture.h"
#include "ProtocolLog.h"
#include "wkit/WestonServer.h"
#include "xkit/ChildProcess.h"

namespace wayland_tests {

inline constexpr double kTimeout = 20;

class WaylandSession : public ::testing::Test {
protected:
    ~WaylandSession() override;
    // Starts weston at `scale` and the program, and waits until `expected` shows whole on
    // the output (fatal failure otherwise).
    void start(const plat::host::HeadlessFrame& expected, int scale = 1,
               const wkit::WestonServer::KeyboardLayout& keyboard = {});

    xkit::XImagePixels picture() { return weston->screen().clientPixels(weston->output()); }
    // Waits until `area` of the window shows as in `expected`; the pixels still differing.
    long differingAfterWait(const plat::host::HeadlessFrame& expected, const plat::gfx::RectF& area);
    // The user's hand on the output, at window coordinates (menu bar included), scale 1.
    void move(float x, float y);
    void click(float x, float y, unsigned button = 1);

    std::unique_ptr<wkit::WestonServer> weston;
    std::unique_ptr<xkit::ChildProcess> program;
    ProtocolLog log{::testing::TempDir() + "showcase-wayland-" + std::to_string(getpid()) + ".log"};
    Offset at;  // where the window's client area shows on the output
};

}  // namespace wayland_tests
