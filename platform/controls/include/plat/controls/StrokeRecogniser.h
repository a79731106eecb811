#pragma once
// Recognises the standard gestures in a stroke drawn with a pen, a finger or the right
// mouse button. Each gesture is a row of data: its template points, whether it may be drawn
// backwards too, and how far the stroke may stray from it. A stroke is resampled along its
// path, scaled to the template's size and laid over it point by point.

#include <cstdint>
#include <span>
#include <vector>

#include "plat/core/Events.h"
#include "plat/graphics/Geometry.h"

namespace plat {

// One point of a stroke as the pointer reported it, with its time in seconds.
struct StrokeSample {
    gfx::PointF point;
    double time = 0;
};

enum class TemplateDirection : std::uint8_t { OneWay, BothWays };

struct GestureTemplate {
    TGestureID id = sgiNoGesture;
    std::vector<gfx::PointF> points;  // the path, in the table's own units
    TemplateDirection direction = TemplateDirection::OneWay;
    float deviation = 30;    // no resampled point further than this from its template point
    float errorMargin = 20;  // and on average no further than this
};

// The rows for the standard gestures, by identifier.
std::span<const GestureTemplate> StandardGestureTemplates();
const GestureTemplate* FindStandardGesture(TGestureID id);

// Strokes smaller than this (the diagonal of their bounding box, in client pixels) are taps,
// jitter or flicks and never a gesture.
inline constexpr float kMinimumStrokeExtent = 60;

// The first of `candidates` whose template the stroke matches; sgiNoGesture when none does.
TGestureID RecogniseStroke(std::span<const StrokeSample> stroke, std::span<const TGestureID> candidates);
// Whether the stroke matches one template.
bool StrokeMatches(std::span<const StrokeSample> stroke, const GestureTemplate& gesture);

}  // namespace plat
