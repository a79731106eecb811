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
    driver.host().setClipboardText(longText(static_cast<std::size_t>(state.range(0)), spaces));
    driver.key(host::Key::V, host::kControl);
    bool typing = true;
    for (auto _ : state) {
        // A letter, then a backspace: the text keeps its length over the run.
        if (typing) driver.host().typeText(driver.window(), "q");
        else {
            driver.host().keyDown(driver.window(), host::Key::Backspace);
            driver.host().keyUp(driver.window(), host::Key::Backspace);
        }
        plat::Application->ProcessMessages();
        typing = !typing;
    }
    state.counters["bytes"] = static_cast<double>(f.Edit1->Text().size());
}

void BM_EditKeystrokeLongWord(benchmark::State& state) { keystrokeWithFrame(state, false); }
void BM_EditKeystrokeWords(benchmark::State& state) { keystrokeWithFrame(state, true); }

BENCHMARK(BM_EditKeystrokeLongWord)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditKeystrokeWords)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
