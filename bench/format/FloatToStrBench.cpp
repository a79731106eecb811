#include "plat/runtime/FloatToStr.h"

#include <benchmark/benchmark.h>

namespace {

// One conversion per track bar change; the values cover the three output
// shapes (whole, plain with fraction, exponent).
void BM_FloatToStr(benchmark::State& state, double value)
{
    const plat::TFormatSettings settings;
    for (auto _ : state) {
        std::string text = plat::FloatToStr(value, settings);
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK_CAPTURE(BM_FloatToStr, whole, static_cast<double>(50.0f));
BENCHMARK_CAPTURE(BM_FloatToStr, fraction, static_cast<double>(100.0f / 3.0f));
BENCHMARK_CAPTURE(BM_FloatToStr, exponent, static_cast<double>(0.0001f));

// A drag over the whole track: many distinct values, so no branch or cache
// luck from repeating one input.
void BM_FloatToStrSweep(benchmark::State& state)
{
    const plat::TFormatSettings settings;
    float value = 0.0f;
    for (auto _ : state) {
        std::string text = plat::FloatToStr(static_cast<double>(value), settings);
        benchmark::DoNotOptimize(text);
        value += 0.0137f;
        if (value > 100.0f) value = 0.0f;
    }
}
BENCHMARK(BM_FloatToStrSweep);

} // namespace
