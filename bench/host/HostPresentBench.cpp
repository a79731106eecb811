// What presenting a frame costs: into the headless host's kept frame, and into a real window
// through the SDL host (only when DISPLAY names an X server, e.g. Xvfb).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "plat/host/HeadlessHost.h"
#include "plat/host/SdlHost.h"

using namespace plat::host;

namespace {

constexpr int kWidth = 640, kHeight = 480;

struct Frame {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(kWidth) * kHeight, 0xFF336699);
    PixelView view() const { return {pixels.data(), kWidth, kHeight, kWidth * 4}; }
};

// A focus glow's worth of change, the typical small repaint.
const IntRect kSmallRect{100, 200, 116, 38};

void presentLoop(benchmark::State& state, Host& host, WindowId window, std::span<const IntRect> dirty) {
    Frame frame;
    for (auto _ : state) {
        frame.pixels[static_cast<std::size_t>(kSmallRect.y) * kWidth + kSmallRect.x] ^= 1;
        host.present(window, frame.view(), dirty);
        benchmark::ClobberMemory();
    }
}

void BM_HeadlessPresent(benchmark::State& state) {
    HeadlessHost host;
    const WindowId window = host.createWindow({});
    const bool full = state.range(0) == 0;
    presentLoop(state, host, window, full ? std::span<const IntRect>{} : std::span(&kSmallRect, 1));
    state.SetLabel(full ? "full 640x480" : "one 116x38 rect");
}
BENCHMARK(BM_HeadlessPresent)->Arg(0)->Arg(1);

// One SDL host for all SDL benchmarks: SDL's video state is per process.
SdlHost* sdlHost() {
    static std::unique_ptr<SdlHost> host = [] {
        const char* display = std::getenv("DISPLAY");
        return display && *display ? std::make_unique<SdlHost>() : nullptr;
    }();
    return host.get();
}

void BM_SdlPresent(benchmark::State& state) {
    SdlHost* host = sdlHost();
    if (!host) {
        state.SkipWithError("no DISPLAY: run under Xvfb");
        return;
    }
    const WindowId window = host->createWindow({});
    host->showWindow(window);
    Event event;
    while (host->waitEvent(event, 0.05)) {
    }
    const bool full = state.range(0) == 0;
    presentLoop(state, *host, window, full ? std::span<const IntRect>{} : std::span(&kSmallRect, 1));
    state.SetLabel(full ? "full 640x480" : "one 116x38 rect");
    host->destroyWindow(window);
}
BENCHMARK(BM_SdlPresent)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A wake() picked up by waitEvent(): the cost of handing work to the loop.
void BM_SdlWakeRoundTrip(benchmark::State& state) {
    SdlHost* host = sdlHost();
    if (!host) {
        state.SkipWithError("no DISPLAY: run under Xvfb");
        return;
    }
    const WindowId window = host->createWindow({});
    host->showWindow(window);
    Event event;
    while (host->waitEvent(event, 0.05)) {
    }
    for (auto _ : state) {
        host->wake();
        while (host->waitEvent(event, 1.0) && event.type != EventType::Wake) {
        }
    }
    host->destroyWindow(window);
}
BENCHMARK(BM_SdlWakeRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
