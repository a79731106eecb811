/*
 * Times bitmap and off-screen work: decoding a PNG, drawing pieces of it straight or turned, and
 * making a blurred glow. The PNG is generated in memory on first use and shared afterwards, so the
 * decoding benchmark and both sprite benchmarks work from the same bytes. Canvases and source data
 * are prepared before each timed loop, which leaves only the repeated work inside it.
 */
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <random>
#include <vector>

#include "BenchScene.h"
#include "plat/graphics/Bitmap.h"
#include "plat/graphics/Blur.h"

using namespace bench;

namespace {

// Cairo delivers the PNG in chunks, so each call must add to the end of the vector behind closure
// and keep what came before.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// A 400 x 400 sprite sheet with alpha and enough detail that the PNG does not compress
// to nothing.
const std::vector<std::uint8_t>& spriteSheetPng() {
    // Runs once, on the first call. The fixed seed gives the same pixels in every process, which
    // keeps timings comparable between runs.
    static const std::vector<std::uint8_t> png = [] {
        std::vector<AlphaColor> argb(400 * 400);
        std::mt19937 random(7);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) {
                // Five random bits, 0 to 31, go into one channel against the smooth ramps of the
                // others; the alpha cycles from 128 to 255.
                const auto noise = static_cast<std::uint8_t>(random() & 0x1F);
                argb[y * 400 + x] = makeColor(static_cast<std::uint8_t>(0x80 + (x + y) % 0x80),
                                              static_cast<std::uint8_t>(x * 255 / 400),
                                              static_cast<std::uint8_t>(y * 255 / 400), noise);
            }
        const auto bitmap = Bitmap::fromArgb(400, 400, argb);
        std::vector<std::uint8_t> bytes;
        cairo_surface_write_to_png_stream(bitmap->surface().cairoSurface(), append, &bytes);
        return bytes;
    }();
    return png;
}

std::vector<IntRect> spritePieces() {
    std::vector<IntRect> pieces;
    for (int i = 0; i < 78; ++i) {
        // Nine pieces to a row, 44 px apart: the last, number 77, starts at (220, 352) and ends at
        // (260, 391), inside the sheet.
        const int x = (i % 9) * 44, y = (i / 9) * 44;
        pieces.push_back({x, y, x + 40, y + 39});
    }
    return pieces;
}

void BM_DecodeSpriteSheet(benchmark::State& state) {
    // Fetched before the loop so that generating and encoding the sheet is not timed.
    const auto& png = spriteSheetPng();
    for (auto _ : state) benchmark::DoNotOptimize(Bitmap::fromPng(png));
    state.SetLabel(std::to_string(png.size()) + " bytes");
}

void drawSprites(benchmark::State& state, bool turned) {
    const auto sheet = Bitmap::fromPng(spriteSheetPng());
    const auto pieces = spritePieces();
    Canvas c(640, 480);
    auto frame = [&] {
        c.clear(0xFF252525u);
        // Saved and restored within the frame, so the turned matrix does not carry over into the
        // next one.
        c.save();
        if (turned) c.setMatrix(turnedAndZoomed());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Thirteen to a row, each target the same 40 x 39 as its piece, so the straight run
            // involves no scaling.
            const float x = 10 + static_cast<float>(i % 13) * 48, y = 10 + static_cast<float>(i / 13) * 48;
            c.drawBitmap(*sheet, RectF::fromInt(pieces[i]), RectF::fromSize(x, y, 40, 39));
        }
        c.restore();
    };
    frame();  // pieces are cut here, once
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(c.pixels());
    }
}

void BM_SpritePieces(benchmark::State& state) { drawSprites(state, false); }
void BM_SpritePiecesTurned(benchmark::State& state) { drawSprites(state, true); }

// A focus glow: the control's outline drawn off-screen with a margin, blurred over 3 x 3,
// tinted, and composed onto the frame.
void BM_FocusGlow(benchmark::State& state) {
    Canvas frame(640, 480);
    frame.clear(0xFF252525u);
    Canvas glow(116, 38);
    for (auto _ : state) {
        // The surface still holds the tinted glow of the pass before, because blur and tint work
        // in place.
        glow.clear(0);
        // The numbers are edges, not sizes: 112 and 34 leave 4 px free on each side of the 116 x
        // 38 surface.
        glow.fillRect({4, 4, 112, 34}, 4, 4, Corners::All, Brush::solid(0xFFFFFFFFu));
        blur(glow.surface(), {0, 0, 116, 38}, 1);
        tint(glow.surface(), {0, 0, 116, 38}, 0xFF009DFAu);
        frame.drawSurface(glow.surface(), RectF::fromSize(100, 100, 116, 38));
        benchmark::DoNotOptimize(frame.pixels());
    }
}

void BM_BlurOnly(benchmark::State& state) {
    Canvas glow(116, 38);
    glow.fillRect({4, 4, 112, 34}, 4, 4, Corners::All, Brush::solid(0xFFFFFFFFu));
    for (auto _ : state) {
        // The shape is filled only once, so each pass blurs the result of the one before.
        blur(glow.surface(), {0, 0, 116, 38}, 1);
        benchmark::DoNotOptimize(glow.surface().pixels());
    }
}

}  // namespace

BENCHMARK(BM_DecodeSpriteSheet)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SpritePieces)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SpritePiecesTurned)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FocusGlow)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BlurOnly)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
