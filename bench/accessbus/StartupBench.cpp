// The real program from exec to its first painted frame in a private X server: with no
// session bus, on a desktop's session bus with the accessibility bus running (nobody
// listening, and a client listening), and on a session bus that takes the connection and
// never answers. Each iteration is a fresh process; its time is until the window shows the
// painted frame (a pixel of the panel is no longer the uncovered colour). SHOWCASE_PROGRAM
// names another build of the program to time, for a figure before a change.

#include <benchmark/benchmark.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <memory>
#include <optional>

#include "PrivateBus.h"
#include "xkit/ChildProcess.h"
#include "xkit/Wait.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

namespace {

using namespace accessbus;

enum Setting { kNoBus, kAccessibilityBus, kSilentBus };

std::string programPath() {
    const char* other = std::getenv("SHOWCASE_PROGRAM");
    return other && *other ? other : SHOWCASE_PATH;
}

xkit::XvfbServer& server() {
    static xkit::XvfbServer instance;
    return instance;
}

void BM_ExecToFirstFrame(benchmark::State& state) {
    TempDir dir;
    std::unique_ptr<AccessibilityBus> bus;
    std::unique_ptr<SilentBus> silent;
    Environment environment{{"DISPLAY", server().display()}};
    if (state.range(0) == kAccessibilityBus) {
        bus = std::make_unique<AccessibilityBus>(server().display(), dir.path());
        environment = bus->environment();
    } else if (state.range(0) == kSilentBus) {
        silent = std::make_unique<SilentBus>(dir.path() / "silent");
        environment.emplace_back("DBUS_SESSION_BUS_ADDRESS", silent->address());
    }
    xkit::XDisplay display(server().display());
    // Only the buses of this setting: none of the session the benchmark runs in.
    xkit::ChildOptions options;
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
        if (std::none_of(environment.begin(), environment.end(), [&](const auto& e) { return e.first == name; }))
            options.unset.push_back(name);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        xkit::ChildProcess program({programPath()}, environment, options);
        std::optional<xkit::XWindowId> window;
        const bool painted = xkit::waitUntil(
            [&] {
                if (!window) window = display.findWindow("Form1 (Showcase example)");
                if (!window || !display.isMapped(*window)) return false;
                const xkit::XImagePixels pixels = display.clientPixels(*window);
                return pixels.width > 300 && pixels.height > 100 && (pixels.at(300, 100) & 0xFFFFFF) != 0;
            },
            20, 0.0005);
        const auto end = std::chrono::steady_clock::now();
        if (!painted) {
            state.SkipWithError("no painted window");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        display.sendDeleteWindow(*window);
        if (!program.wait(20)) program.kill(SIGKILL);
    }
}
BENCHMARK(BM_ExecToFirstFrame)
    ->ArgName("bus")
    ->Arg(kNoBus)
    ->Arg(kAccessibilityBus)
    ->Arg(kSilentBus)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
