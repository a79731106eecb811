// The frame that repaints a focused button: its look with the focus glow drawn off-screen,
// blurred and laid over it, against the same frame without focus; and on the turned and
// zoomed panel.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "ShowcaseDriver.h"

namespace {

using showcase::testing::ShowcaseDriver;

void repaintButton(benchmark::State& state, bool focused, bool turned) {
    ShowcaseDriver driver;
    auto& f = driver.form();
    if (turned) {
        driver.clickOn(*f.Button3);
        driver.clickOn(*f.Button4);
    }
    if (focused) {
        const auto at = driver.centreOf(*f.Button1);
        driver.press(at.x, at.y);
        driver.release(600, 460);
    } else {
        // Away from the panel's button, and out of its look's hover.
        driver.clickOn(*f.CheckBox2);
        driver.move(600, 460);
    }
    const auto presents = driver.host().presentCount(driver.window());
    std::int64_t frames = 0;
    for (auto _ : state) {
        f.Button1->Repaint();
        plat::Application->ProcessMessages();
        ++frames;
    }
    state.counters["presents"] = static_cast<double>(driver.host().presentCount(driver.window()) - presents) /
                                 static_cast<double>(std::max<std::int64_t>(1, frames));
    state.SetLabel(f.Focused() == f.Button1 ? "glowing" : "plain");
}

void BM_ButtonFrameFocused(benchmark::State& state) { repaintButton(state, true, false); }
void BM_ButtonFramePlain(benchmark::State& state) { repaintButton(state, false, false); }
void BM_ButtonFrameFocusedTurned(benchmark::State& state) { repaintButton(state, true, true); }
void BM_ButtonFramePlainTurned(benchmark::State& state) { repaintButton(state, false, true); }

BENCHMARK(BM_ButtonFrameFocused)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButtonFramePlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButtonFrameFocusedTurned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButtonFramePlainTurned)->Unit(benchmark::kMicrosecond);

}  // namespace
