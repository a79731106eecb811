// What a stroke costs: recognising it when it ends, and following its points on the window.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "ShowcaseDriver.h"
#include "plat/controls/StrokeRecogniser.h"

namespace {

using showcase::testing::ShowcaseDriver;

std::vector<plat::StrokeSample> leftStroke(int samples) {
    std::vector<plat::StrokeSample> out;
    for (int i = 0; i < samples; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(samples - 1);
        out.push_back({{500 - 200 * u, 200 + 3 * std::sin(u * 40)}, u * 0.5});
    }
    return out;
}

// The recogniser at a stroke's end: a quick one of a dozen samples and a slow one of hundreds.
void BM_RecogniseLeftStroke(benchmark::State& state) {
    const auto stroke = leftStroke(static_cast<int>(state.range(0)));
    const plat::TGestureID registered[] = {plat::sgiLeft};
    for (auto _ : state) benchmark::DoNotOptimize(plat::RecogniseStroke(stroke, registered));
}
BENCHMARK(BM_RecogniseLeftStroke)->Arg(12)->Arg(400)->Unit(benchmark::kMicrosecond);

// A whole right-button stroke on the window that is no gesture (left to right), each point
// handled as it comes: what following a stroke adds to ordinary pointer moves.
void BM_StrokeOnTheWindow(benchmark::State& state) {
    ShowcaseDriver driver;
    std::vector<plat::host::StrokePoint> points;
    for (int i = 0; i < 24; ++i)
        points.push_back({420.0f + 8 * static_cast<float>(i), 300, 0.01 * i});
    for (auto _ : state) {
        driver.host().stroke(driver.window(), plat::host::StrokeTool::RightButton, points);
        plat::Application->ProcessMessages();
    }
}
BENCHMARK(BM_StrokeOnTheWindow)->Unit(benchmark::kMicrosecond);

// The same points as plain pointer moves with no button held, for comparison.
void BM_SameMovesWithoutAStroke(benchmark::State& state) {
    ShowcaseDriver driver;
    for (auto _ : state) {
        for (int i = 0; i < 24; ++i) driver.host().mouseMove(driver.window(), 420.0f + 8 * static_cast<float>(i), 300);
        plat::Application->ProcessMessages();
    }
}
BENCHMARK(BM_SameMovesWithoutAStroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
