// A whole frame of the window with many more controls than it has: buttons in a grid over
// it, in the default look and in each of the six books. The slope over the number of extra
// buttons is what one more styled control costs a frame (a switch, a resize or a turn
// repaints them all).

#include <benchmark/benchmark.h>

#include <string>

#include "ShowcaseDriver.h"
#include "plat/controls/TCustomButton.h"

namespace {

using showcase::TForm1;
using showcase::testing::ShowcaseDriver;

constexpr const char* kLookNames[] = {"default look", "AquaGraphite", "Blend", "Dark", "GoldenGraphite", "RubyGraphite",
                                      "Transparent"};

plat::TStyleBook* lookOf(TForm1& f, std::int64_t index) {
    plat::TStyleBook* const books[] = {nullptr,         f.StyleBook1, f.StyleBook2, f.StyleBook3,
                                       f.StyleBook4, f.StyleBook5, f.StyleBook6};
    return books[index];
}

// Buttons of one size in rows of 20 over the whole client area, as a toolbar-heavy program
// has them.
void addButtons(TForm1& f, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        auto* button = new plat::TButton(&f);
        button->SetParent(&f);
        button->SetBounds(static_cast<float>(i % 20) * 32.0f, static_cast<float>(i / 20) * 24.0f, 30, 22);
        button->SetText("B" + std::to_string(i % 10));
    }
}

void BM_WholeFrameWithExtraButtons(benchmark::State& state) {
    ShowcaseDriver driver;
    TForm1& f = driver.form();
    f.SetStyleBook(lookOf(f, state.range(0)));
    addButtons(f, state.range(1));
    driver.pump();
    // The whole window, menu bar and all.
    const plat::gfx::RectF whole{-10, -10, 1e5f, 1e5f};
    for (auto _ : state) {
        f.InvalidateRect(whole);
        plat::Application->ProcessMessages();
    }
    state.SetLabel(std::string(kLookNames[state.range(0)]) + ", " + std::to_string(state.range(1)) + " extra buttons");
}

BENCHMARK(BM_WholeFrameWithExtraButtons)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 6, 1), {0, 100, 200, 400}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
