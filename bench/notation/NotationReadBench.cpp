// Reading a megabyte of style-like notation, the amount read at every start-up, against
// the floor of merely finding its line breaks; and the same read as the first thing a
// fresh process does, where every page of the tree is touched for the first time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>

#include "FreshProcess.h"
#include "StyleTextGenerator.h"
#include "plat/core/Notation.h"

namespace {

constexpr std::size_t kTextBytes = 1'049'000;
constexpr std::size_t kPictureBytes = 96'360;

const std::string& styleText() {
    static const std::string text = [] {
        std::string generated = bench::generateStyleText(kTextBytes, kPictureBytes);
        const auto result = plat::notation::read(generated);
        if (!result) throw std::runtime_error("generated text is refused: " + result.error().describe());
        return generated;
    }();
    return text;
}

void BM_ReadStyleText(benchmark::State& state) {
    const std::string& text = styleText();
    for (auto _ : state) {
        auto result = plat::notation::read(text);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_FindLineBreaks(benchmark::State& state) {
    const std::string& text = styleText();
    for (auto _ : state) {
        std::size_t lines = 0;
        const char* at = text.data();
        const char* end = at + text.size();
        while (const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
            at = static_cast<const char*>(found) + 1;
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The text is made before the clock starts: the program has its texts in read-only data.
double readOnceFresh() {
    const std::string& text = styleText();
    const auto start = std::chrono::steady_clock::now();
    auto result = plat::notation::read(text);
    benchmark::DoNotOptimize(result);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
const bool probeAdded = bench::addProbe("read-style-text", &readOnceFresh);

void BM_ReadStyleTextFreshProcess(benchmark::State& state) {
    bench::runFreshProcessBenchmark(state, "read-style-text", static_cast<double>(styleText().size()));
}

}  // namespace

BENCHMARK(BM_ReadStyleText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindLineBreaks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStyleTextFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) {
    return bench::runProbeOrBenchmarks(argc, argv);
}
