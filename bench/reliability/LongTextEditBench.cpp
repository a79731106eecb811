// One keystroke and the frame that shows it, in the window's edit box holding a long text.
// Every edit is echoed into the status label, so the frame paints the text twice: the edit
// box's line and the label's wrapped lines. The cost must not grow with the text's length.

#include <benchmark/benchmark.h>

#include <string>

#include "ShowcaseDriver.h"

namespace {

using showcase::testing::ShowcaseDriver;
namespace host = plat::host;

// `bytes` of text: words of five letters with spaces between, or one long word.
std::string longText(std::size_t bytes, bool spaces) {
    std::string text;
    text.reserve(bytes);
    for (std::size_t i = 0; text.size() < bytes; ++i) text += spaces && i % 6 == 5 ? ' ' : static_cast<char>('a' + i % 26);
    return text;
}

void keystrokeWithFrame(benchmark::State& state, bool spaces) {
    ShowcaseDriver driver;
    auto& f = driver.form();
    driver.clickOn(*f.Edit1);
    driver.key(host::Key::A, host::kControl);
    const std::string text = longText(static_cast<std::size_t>(state.range(0)), spaces);
    driver.host().setClipboardText(text);
    driver.key(host::Key::V, host::kControl);
    // Letters typed at the end, the text set back every 64 of them (untimed). Every
    // keystroke makes a text not seen for a long while, as typing does, so no kept layout
    // of an earlier keystroke (of this run or of one before, in this thread) is drawn again.
    static std::size_t everTyped = 0;
    std::size_t typed = 0;
    for (auto _ : state) {
        if (typed % 64 == 0 && typed > 0) {
            state.PauseTiming();
            f.Edit1->SetText(text);
            plat::Application->ProcessMessages();
            state.ResumeTiming();
        }
        const std::size_t n = everTyped++;
        const char letter = static_cast<char>('a' + (n % 64 * 7 + n / 64 * 3) % 26);
        driver.host().typeText(driver.window(), std::string(1, letter));
        plat::Application->ProcessMessages();
        ++typed;
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_EditKeystrokeLongWord(benchmark::State& state) { keystrokeWithFrame(state, false); }
void BM_EditKeystrokeWords(benchmark::State& state) { keystrokeWithFrame(state, true); }

BENCHMARK(BM_EditKeystrokeLongWord)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditKeystrokeWords)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
