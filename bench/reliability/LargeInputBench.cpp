// Style texts with very long paths, read and loaded into a book: the cost must grow with
// the path's length, not with its square. Each size runs twice as long as the one before
// when the work is linear.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include "plat/controls/Registration.h"
#include "plat/styles/TStyleBook.h"

namespace {

std::string wrap(const std::string& path) {
    return "object TLayout\n  object TLayout\n    StyleName = 'buttonstyle'\n    object TPath\n"
           "      StyleName = 'glyph'\n      Align = alClient\n" + path + "    end\n  end\nend\n";
}

// A zigzag of `n` points stored as records ("Data.Path = { ... }").
std::string pointsText(int n) {
    std::string hex;
    auto put = [&](std::uint32_t v) {
        char b[3];
        for (int i = 0; i < 4; ++i) {
            std::snprintf(b, sizeof b, "%02X", (v >> (8 * i)) & 0xFF);
            hex += b;
        }
    };
    put(static_cast<std::uint32_t>(n));
    for (int i = 0; i < n; ++i) {
        const float x = static_cast<float>(i % 100), y = static_cast<float>(i / 100);
        std::uint32_t u;
        put(i == 0 ? 0 : 1);
        std::memcpy(&u, &x, 4);
        put(u);
        std::memcpy(&u, &y, 4);
        put(u);
    }
    std::string out = "      Data.Path = {";
    for (std::size_t i = 0; i < hex.size(); i += 64) out += "\n        " + hex.substr(i, 64);
    return out + "}\n";
}

// The same as path commands ("Data.Data = 'M 0 0 L 1 0 ...'").
std::string commandsText(int n) {
    std::string cmd = "M 0 0";
    for (int i = 1; i < n; ++i) cmd += " L " + std::to_string(i % 100) + " " + std::to_string(i / 100);
    return "      Data.Data = '" + cmd + "'\n";
}

const std::string& text(bool points, int n) {
    static std::map<std::pair<bool, int>, std::string> made;
    auto& t = made[{points, n}];
    if (t.empty()) t = wrap(points ? pointsText(n) : commandsText(n));
    return t;
}

void load(benchmark::State& state, bool points) {
    plat::registerControlClasses();
    const std::string& t = text(points, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        plat::TStyleBook book(nullptr);
        if (!book.LoadStyleText(t)) throw std::runtime_error(book.LastError()->describe());
        benchmark::DoNotOptimize(book.Root());
    }
    state.SetComplexityN(state.range(0));
}

void BM_LoadPathPoints(benchmark::State& state) { load(state, true); }
void BM_LoadPathCommands(benchmark::State& state) { load(state, false); }

BENCHMARK(BM_LoadPathPoints)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LoadPathCommands)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
