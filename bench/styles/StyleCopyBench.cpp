// What a style switch costs per control: finding the look, copying it, putting it in
// place; and what reading the default style costs once per run.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshProcess.h"
#include "embedded_default_style.h"
#include "plat/controls/Registration.h"
#include "plat/controls/TCustomButton.h"
#include "plat/core/Notation.h"
#include "plat/styles/StyleClone.h"
#include "plat/styles/StyleLookup.h"

namespace {

using namespace plat;

int objectsIn(const TElement& e) {
    int n = 1;
    for (const TElement* c : e.Children()) n += objectsIn(*c);
    return n;
}

void BM_CloneButtonStyle(benchmark::State& state) {
    const TElement* source = styles::DefaultStyle().FindStyle("buttonstyle");
    if (!source) {
        state.SkipWithError("the default style has no buttonstyle");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<TControl> copy = styles::CloneStyle(*source);
        benchmark::DoNotOptimize(copy.get());
    }
    state.counters["objects"] = objectsIn(*source);
}
BENCHMARK(BM_CloneButtonStyle);

void BM_FindButtonStyle(benchmark::State& state) {
    TButton button(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(styles::FindStyleObject(styles::StyleContext::Unattached(), nullptr, button));
}
BENCHMARK(BM_FindButtonStyle);

// Lookup, copy, insertion as the backmost child, parts bound, triggers set: one control's
// share of a style switch.
void BM_ApplyButtonStyle(benchmark::State& state) {
    TButton button(nullptr);
    button.SetSize(80, 22);
    button.SetText("Hello World");
    for (auto _ : state) {
        button.NeedStyleLookup();
        button.ApplyStyleLookup();
        benchmark::DoNotOptimize(button.ResourceLink());
    }
}
BENCHMARK(BM_ApplyButtonStyle);

void BM_ReadDefaultStyle(benchmark::State& state) {
    const std::string_view text = embedded_default_style("default");
    for (auto _ : state) {
        TStyleBook book(nullptr);
        benchmark::DoNotOptimize(book.LoadStyleText(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadDefaultStyle);

}  // namespace

// The default style names control classes: they are registered before anything reads it.
int main(int argc, char** argv) {
    plat::registerControlClasses();
    return bench::runProbeOrBenchmarks(argc, argv);
}
