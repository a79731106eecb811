// Reading the six style texts the window holds into style objects, as start-up does:
// on a warm heap, and as the first thing a fresh process does. The generated stand-in of
// the same size shows the same work on a text whose content does not change.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "StandIn.h"
#include "StyleTextGenerator.h"
#include "embedded_main_window.h"
#include "plat/controls/Registration.h"
#include "plat/styles/TStyleBook.h"

namespace {

using namespace plat;

constexpr const char* kBookKeys[] = {"AquaGraphite", "Blend", "Dark", "GoldenGraphite", "RubyGraphite", "Transparent"};

// While the build lacks classes a text names, the text is timed without their objects
// (and the run says so), rather than timing a refusal at the first of them.
struct Texts {
    std::vector<std::string> kept;
    std::vector<std::string_view> views;
    bool shortened = false;
};

Texts knownOnly(const std::vector<std::string_view>& texts) {
    registerControlClasses();
    Texts result;
    for (std::string_view text : texts) {
        result.kept.push_back(books::knownClassesOnly(std::string(text)));
        result.shortened = result.shortened || result.kept.back() != text;
    }
    for (const std::string& text : result.kept) result.views.push_back(text);
    return result;
}

const Texts& bookTexts() {
    static const Texts texts = [] {
        std::vector<std::string_view> embedded;
        for (const char* key : kBookKeys) embedded.push_back(embedded_main_window(key));
        return knownOnly(embedded);
    }();
    return texts;
}

const Texts& standInText() {
    static const std::string text = bench::generateStyleText(1'049'000, 96'360);
    static const Texts texts = knownOnly({text});
    return texts;
}

double bytesIn(const std::vector<std::string_view>& texts) {
    double bytes = 0;
    for (std::string_view text : texts) bytes += static_cast<double>(text.size());
    return bytes;
}

// Each text into a book of its own; a refused text stops the benchmark, since timing a
// refusal would flatter the reader.
void readBooks(const std::vector<std::string_view>& texts, std::vector<std::unique_ptr<TStyleBook>>& books) {
    books.clear();
    for (std::string_view text : texts) {
        auto& book = books.emplace_back(std::make_unique<TStyleBook>(nullptr));
        if (!book->LoadStyleText(text)) throw std::runtime_error("a style text is refused: " + book->LastError()->describe());
    }
}

void benchmarkWarm(benchmark::State& state, const Texts& read) {
    if (read.shortened) state.SetLabel("objects of classes not built yet left out");
    const std::vector<std::string_view>& texts = read.views;
    registerControlClasses();
    std::vector<std::unique_ptr<TStyleBook>> books;
    try {
        readBooks(texts, books);
        for (auto _ : state) {
            // Start-up reads; it does not tear down, so neither is that timed here.
            state.PauseTiming();
            books.clear();
            state.ResumeTiming();
            readBooks(texts, books);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(static_cast<double>(state.iterations()) * bytesIn(texts)));
}

double readOnceFresh(const std::vector<std::string_view>& texts) {
    registerControlClasses();
    std::vector<std::unique_ptr<TStyleBook>> books;
    books.reserve(texts.size());
    const auto start = std::chrono::steady_clock::now();
    readBooks(texts, books);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const bool probesAdded = bench::addProbe("six-books", [] { return readOnceFresh(bookTexts().views); }) &&
                         bench::addProbe("stand-in", [] { return readOnceFresh(standInText().views); });

void BM_ReadSixBooks(benchmark::State& state) { benchmarkWarm(state, bookTexts()); }
void BM_ReadSixBooksFreshProcess(benchmark::State& state) {
    if (bookTexts().shortened) state.SetLabel("objects of classes not built yet left out");
    bench::runFreshProcessBenchmark(state, "six-books", bytesIn(bookTexts().views));
}
void BM_ReadStandInBook(benchmark::State& state) { benchmarkWarm(state, standInText()); }
void BM_ReadStandInBookFreshProcess(benchmark::State& state) {
    if (standInText().shortened) state.SetLabel("objects of classes not built yet left out");
    bench::runFreshProcessBenchmark(state, "stand-in", bytesIn(standInText().views));
}

BENCHMARK(BM_ReadSixBooks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSixBooksFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ReadStandInBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStandInBookFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
