/*
 * Times whole 640 x 480 frames of the button scene, built up in steps so that the cost of each
 * part can be read from the differences. Clearing alone is the floor, then come shapes, labels
 * with kept or fresh layouts, and three ways of showing the scene turned. Each benchmark owns its
 * canvas and scene, does any warming up before the loop, and passes each frame to finish.
 */
#include <benchmark/benchmark.h>

#include "BenchScene.h"

using namespace bench;

namespace {

// Belongs inside the timed loop: it makes the pixels count as used and pending writes as seen, so
// the compiler cannot drop the drawing.
void finish(benchmark::State& state, const Canvas& c) {
    benchmark::DoNotOptimize(c.pixels());
    benchmark::ClobberMemory();
    state.SetLabel("640x480");
}

void BM_ClearOnly(benchmark::State& state) {
    Canvas c(640, 480);
    for (auto _ : state) {
        // The other benchmarks here clear the frame in the same way, so this time is contained in
        // theirs.
        c.clear(0xFF252525u);
        finish(state, c);
    }
}

void BM_Shapes(benchmark::State& state) {
    Canvas c(640, 480);
    const ButtonScene scene;
    for (auto _ : state) {
        c.clear(0xFF252525u);
        scene.drawShapes(c);
        finish(state, c);
    }
}

void BM_ShapesSolid(benchmark::State& state) {
    Canvas c(640, 480);
    ButtonScene scene;
    // The gradient's middle colour as a plain fill; the difference from BM_Shapes is what the
    // gradients cost.
    scene.fill = Brush::solid(0xFF006BBBu);
    for (auto _ : state) {
        c.clear(0xFF252525u);
        scene.drawShapes(c);
        finish(state, c);
    }
}

void BM_ShapesAndKeptLabels(benchmark::State& state) {
    Canvas c(640, 480);
    const ButtonScene scene;
    scene.draw(c);  // the layouts are built here, once
    for (auto _ : state) {
        scene.draw(c);
        finish(state, c);
    }
}

void BM_KeptLabelsAlone(benchmark::State& state) {
    Canvas c(640, 480);
    const ButtonScene scene;
    // Builds the layouts before timing starts, so the loop draws from kept ones.
    scene.drawLabels(c);
    for (auto _ : state) {
        c.clear(0xFF252525u);
        scene.drawLabels(c);
        finish(state, c);
    }
}

// Every label's text changes every frame, so every layout is built anew.
void BM_LabelsWithNewTextEachFrame(benchmark::State& state) {
    Canvas c(640, 480);
    ButtonScene scene;
    long frame = 0;
    for (auto _ : state) {
        ++frame;
        // The frame number makes the texts differ from frame to frame: the first label reads
        // "Button 1.1", then "Button 1.2". Building these 40 strings is part of the measured time.
        for (std::size_t i = 0; i < scene.labels.size(); ++i)
            scene.labels[i] = "Button " + std::to_string(i + 1) + "." + std::to_string(frame);
        c.clear(0xFF252525u);
        scene.drawLabels(c);
        finish(state, c);
    }
}

// Straight through the turned matrix: Cairo's slow path for turned gradients.
void BM_TurnedDirect(benchmark::State& state) {
    Canvas c(640, 480);
    const ButtonScene scene;
    for (auto _ : state) {
        c.clear(0xFF252525u);
        c.save();
        c.setMatrix(turnedAndZoomed());
        scene.drawShapes(c);
        scene.drawLabels(c);
        c.restore();
        finish(state, c);
    }
}

// The content drawn unturned at its zoom into a layer (text stays sharp), the layer
// painted turned: both steps every frame, as when the content changes.
void BM_TurnedThroughLayer(benchmark::State& state) {
    Canvas c(640, 480);
    const float zoom = 1.1f;
    // 705 x 529: the zoomed scene is 704 x 528, and the extra pixel leaves room for rounding.
    Canvas layer(static_cast<int>(640 * zoom + 1), static_cast<int>(480 * zoom + 1));
    const ButtonScene scene;
    // The layer's content is already zoomed, so the zoom is divided out first. Layer point (352,
    // 264) becomes (320, 240), the scene's centre, and ends at (320, 240) in the frame.
    const Matrix turnOnly = Matrix::scaling(1 / zoom, 1 / zoom) * turnedAndZoomed();
    for (auto _ : state) {
        // Cleared to transparent, so the frame's own background shows wherever the scene draws
        // nothing.
        layer.clear(0);
        layer.setMatrix(Matrix::scaling(zoom, zoom));
        scene.drawShapes(layer);
        scene.drawLabels(layer);
        c.clear(0xFF252525u);
        c.save();
        c.setMatrix(turnOnly);
        // The target has the layer's own size, one unit per pixel, so turnOnly alone decides how
        // it is placed.
        c.drawSurface(layer.surface(), RectF::fromSize(0, 0, static_cast<float>(layer.width()),
                                                       static_cast<float>(layer.height())));
        c.restore();
        finish(state, c);
    }
}

// Only the layer painted turned: the content did not change since the last frame.
void BM_TurnedLayerReused(benchmark::State& state) {
    Canvas c(640, 480);
    const float zoom = 1.1f;
    Canvas layer(static_cast<int>(640 * zoom + 1), static_cast<int>(480 * zoom + 1));
    const ButtonScene scene;
    // The layer is filled before the loop and only read inside it; the gap to
    // BM_TurnedThroughLayer is the cost of redrawing the content.
    layer.setMatrix(Matrix::scaling(zoom, zoom));
    scene.drawShapes(layer);
    scene.drawLabels(layer);
    const Matrix turnOnly = Matrix::scaling(1 / zoom, 1 / zoom) * turnedAndZoomed();
    for (auto _ : state) {
        c.clear(0xFF252525u);
        c.save();
        c.setMatrix(turnOnly);
        c.drawSurface(layer.surface(), RectF::fromSize(0, 0, static_cast<float>(layer.width()),
                                                       static_cast<float>(layer.height())));
        c.restore();
        finish(state, c);
    }
}

}  // namespace

// Nine repetitions are reported only as aggregates such as mean, median and deviation, which shows
// the noise without listing each run.
#define FRAME_BENCH(fn) BENCHMARK(fn)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true)

FRAME_BENCH(BM_ClearOnly);
FRAME_BENCH(BM_Shapes);
FRAME_BENCH(BM_ShapesSolid);
FRAME_BENCH(BM_ShapesAndKeptLabels);
FRAME_BENCH(BM_KeptLabelsAlone);
FRAME_BENCH(BM_LabelsWithNewTextEachFrame);
FRAME_BENCH(BM_TurnedDirect);
FRAME_BENCH(BM_TurnedThroughLayer);
FRAME_BENCH(BM_TurnedLayerReused);
