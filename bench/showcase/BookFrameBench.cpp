// The window in each of its six style books: the first switch to a book in a new window
// (what a user's first click on the switcher costs; the repeated switch is BM_StyleSwitch),
// and a whole frame in each book at rest and with the panel turned 10 degrees, zoomed to 1.1
// and a button focused, its glow showing. Start-up is also timed in a fresh process, the
// way a user starts the program.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "ShowcaseDriver.h"
#include "StandIn.h"
#include "embedded_main_window.h"

namespace {

using showcase::TForm1;
using showcase::testing::ShowcaseDriver;

constexpr const char* kBookNames[] = {"AquaGraphite", "Blend", "Dark", "GoldenGraphite", "RubyGraphite", "Transparent"};

plat::TStyleBook* book(TForm1& f, std::int64_t index) {
    plat::TStyleBook* const books[] = {f.StyleBook1, f.StyleBook2, f.StyleBook3, f.StyleBook4, f.StyleBook5, f.StyleBook6};
    return books[index];
}

// While the build lacks classes the books name, a refused book is read again without
// their objects, so that the look is timed rather than the default one; the label says so.
bool readRefusedBooks(TForm1& f) {
    static std::vector<std::string> texts;
    bool shortened = false;
    for (std::int64_t i = 0; i < 6; ++i) {
        plat::TStyleBook* b = book(f, i);
        if (!b->IsEmpty()) continue;
        texts.push_back(books::knownClassesOnly(std::string(embedded_main_window(b->StyleResource()))));
        b->LoadStyleText(texts.back());
        shortened = true;
    }
    return shortened;
}

void nameByBook(benchmark::State& state, bool shortened) {
    state.SetLabel(std::string(kBookNames[state.range(0)]) + (shortened ? " (classes not built yet left out)" : ""));
}

// The first switch to the book in a window just started: anything the book put off
// until first drawn is paid here.
void BM_FirstSwitchToBook(benchmark::State& state) {
    bool shortened = false;
    for (auto _ : state) {
        state.PauseTiming();
        auto driver = std::make_unique<ShowcaseDriver>();
        TForm1& f = driver->form();
        shortened = readRefusedBooks(f);
        state.ResumeTiming();
        f.SetStyleBook(book(f, state.range(0)));
        driver->pump();
        state.PauseTiming();
        driver.reset();
        state.ResumeTiming();
    }
    nameByBook(state, shortened);
}

// Every pixel of the window painted again, as after an exposure.
void paintWholeWindow(ShowcaseDriver& driver) {
    TForm1& f = driver.form();
    f.InvalidateRect(plat::gfx::RectF::fromSize(0, 0, static_cast<float>(f.ClientWidth()),
                                                static_cast<float>(f.ClientHeight())));
    plat::Application->ProcessMessages();
}

void BM_WholeFrameInBook(benchmark::State& state) {
    ShowcaseDriver driver;
    TForm1& f = driver.form();
    const bool shortened = readRefusedBooks(f);
    f.SetStyleBook(book(f, state.range(0)));
    driver.pump();
    for (auto _ : state) paintWholeWindow(driver);
    nameByBook(state, shortened);
}

// One "Rotate Right" and one "Zoom In" by the user, then a press on the panel's button
// let go away from it, so the frame has the turned panel at 1.1 and the focus glowing
// without hover or press.
void BM_WholeFrameInBookTurnedZoomedFocused(benchmark::State& state) {
    ShowcaseDriver driver;
    TForm1& f = driver.form();
    const bool shortened = readRefusedBooks(f);
    f.SetStyleBook(book(f, state.range(0)));
    driver.pump();
    driver.clickOn(*f.Button3);
    driver.clickOn(*f.Button4);
    const auto at = driver.centreOf(*f.Button1);
    driver.press(at.x, at.y);
    driver.release(600, 460);
    if (f.Panel1->RotationAngle() != 10.0f || f.Focused() != f.Button1) {
        state.SkipWithError("the panel is not turned, or its button has no focus");
        return;
    }
    for (auto _ : state) paintWholeWindow(driver);
    nameByBook(state, shortened);
}

double startUpOnce() {
    const auto start = std::chrono::steady_clock::now();
    ShowcaseDriver driver;
    benchmark::DoNotOptimize(driver.host().presentCount(driver.window()));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
const bool probeAdded = bench::addProbe("start-up", &startUpOnce);

// The window built with its six books and its first frame painted, in a process that has
// done nothing before.
void BM_StartUpToFirstFrameFreshProcess(benchmark::State& state) {
    bench::runFreshProcessBenchmark(state, "start-up", 0);
}

BENCHMARK(BM_FirstSwitchToBook)->DenseRange(0, 5)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFrameInBook)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFrameInBookTurnedZoomedFocused)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToFirstFrameFreshProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runProbeOrBenchmarks(argc, argv);
}
