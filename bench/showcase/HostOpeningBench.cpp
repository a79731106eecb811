// Start-up when opening the window system takes a while (the real one takes 15-30 ms to
// connect and set up its input method): the window built and drawn while the host opens
// on a thread of its own, against waiting for the host first. Arg: milliseconds the
// opening takes (a stand-in wait before a headless host is made).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "ShowcaseDriver.h"
#include "plat/host/HeadlessHost.h"
#include "plat/runtime/TApplication.h"

namespace {

using plat::Application;
using showcase::Form1;
using showcase::testing::ShowcaseDriver;

void openingTakes(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// As the program starts: Initialize begins opening the host, the window is built and its
// first frame drawn meanwhile, and shown once the host is open. Taking the window down
// again is not timed.
void BM_StartUpWhileTheHostOpens(benchmark::State& state) {
    const int opening = static_cast<int>(state.range(0));
    for (auto _ : state) {
        plat::host::HeadlessHost* opened = nullptr;
        Application->OpenHostWith([&opened, opening] {
            openingTakes(opening);
            auto host = std::make_unique<plat::host::HeadlessHost>();
            opened = host.get();
            return std::unique_ptr<plat::host::Host>(std::move(host));
        });
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->CreateForms();
        Application->ShowMainForm();
        Application->ProcessMessages();
        benchmark::DoNotOptimize(opened->presentCount(Form1->WindowHandle()));
        state.PauseTiming();
        delete Form1;
        Form1 = nullptr;
        Application->ResetForTests();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpWhileTheHostOpens)->Arg(0)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same window when the host is opened before anything else is done.
void BM_StartUpAfterTheHostOpened(benchmark::State& state) {
    const int opening = static_cast<int>(state.range(0));
    for (auto _ : state) {
        openingTakes(opening);
        auto driver = std::make_unique<ShowcaseDriver>();
        benchmark::DoNotOptimize(driver->host().presentCount(driver->window()));
        state.PauseTiming();
        driver.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpAfterTheHostOpened)->Arg(0)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
