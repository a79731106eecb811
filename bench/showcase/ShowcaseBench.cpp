// The whole window on the headless host: building it from its definition, painting the
// first frame, and the repaints that follow a click, a turn and a style switch.

#include <benchmark/benchmark.h>

#include "ShowcaseDriver.h"

namespace {

using showcase::testing::ShowcaseDriver;

// Reading the definition, creating the 53 components, styling and painting the first frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        ShowcaseDriver driver;
        benchmark::DoNotOptimize(driver.host().presentCount(driver.window()));
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// A click on a check box, up to the first frame after it: the label and the box repaint.
void BM_ClickFirstFrame(benchmark::State& state) {
    ShowcaseDriver driver;
    auto& f = driver.form();
    const auto at = f.ClientToWindow(driver.centreOf(*f.CheckBox2));
    for (auto _ : state) {
        driver.host().click(driver.window(), at.x, at.y);
        plat::Application->ProcessMessages();
    }
}
BENCHMARK(BM_ClickFirstFrame)->Unit(benchmark::kMicrosecond);

// The same click with the box's transition run to its end (every frame of it painted).
void BM_ClickWholeTransition(benchmark::State& state) {
    ShowcaseDriver driver;
    auto& f = driver.form();
    const auto at = driver.centreOf(*f.CheckBox2);
    for (auto _ : state) driver.click(at.x, at.y);
}
BENCHMARK(BM_ClickWholeTransition)->Unit(benchmark::kMicrosecond);

// One "Rotate Right": the turned panel with every sample control repaints.
void BM_RotateRepaint(benchmark::State& state) {
    ShowcaseDriver driver;
    auto& f = driver.form();
    const auto at = driver.centreOf(*f.Button3);
    for (auto _ : state) driver.click(at.x, at.y);
}
BENCHMARK(BM_RotateRepaint)->Unit(benchmark::kMicrosecond);

// Switching between no book and book Arg (1 to 6), each switch with its frame: the
// background at once, then every control looks its style up again and the window repaints.
void BM_StyleSwitch(benchmark::State& state) {
    ShowcaseDriver driver;
    auto& f = driver.form();
    plat::TStyleBook* books[] = {f.StyleBook1, f.StyleBook2, f.StyleBook3, f.StyleBook4, f.StyleBook5, f.StyleBook6};
    plat::TStyleBook* book = books[state.range(0) - 1];
    bool none = true;
    for (auto _ : state) {
        f.SetStyleBook(none ? book : nullptr);
        none = !none;
        driver.pump();
    }
}
BENCHMARK(BM_StyleSwitch)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// The first frame and a turned repaint on a display of scale Arg / 100: the frame has
// scale² times the pixels to fill.
void BM_StartUpToFirstFrameScaled(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100;
    for (auto _ : state) {
        ShowcaseDriver driver(scale);
        benchmark::DoNotOptimize(driver.host().presentCount(driver.window()));
    }
}
BENCHMARK(BM_StartUpToFirstFrameScaled)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RotateRepaintScaled(benchmark::State& state) {
    ShowcaseDriver driver(static_cast<double>(state.range(0)) / 100);
    auto& f = driver.form();
    const auto at = driver.centreOf(*f.Button3);
    for (auto _ : state) driver.click(at.x, at.y);
}
BENCHMARK(BM_RotateRepaintScaled)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
