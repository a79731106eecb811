/*
 * Holds the point templates of the straight and there-and-back strokes and finds them by id. The
 * rows are built on first use and stay until the program ends, so the span and pointers handed out
 * remain valid.
 */
#include "plat/controls/StrokeRecogniser.h"

#include <algorithm>

#include "plat/controls/TGestureManager.h"

namespace plat {

namespace {

TGestureID idOf(TStandardGesture g) { return static_cast<TGestureID>(g); }

// Straight strokes span 200 units; the deviation and margin are in the same units, so they
// scale with the stroke.
const std::vector<GestureTemplate>& table() {
    using enum TStandardGesture;
    // y grows downwards: sgiUp runs from y 200 to y 0. OneWay rows match in their point order
    // alone, which keeps sgiLeft and sgiRight apart.
    static const std::vector<GestureTemplate> rows = {
        {idOf(sgiLeft), {{200, 0}, {0, 0}}, TemplateDirection::OneWay, 30, 20},
        {idOf(sgiRight), {{0, 0}, {200, 0}}, TemplateDirection::OneWay, 30, 20},
        {idOf(sgiUp), {{0, 200}, {0, 0}}, TemplateDirection::OneWay, 30, 20},
        {idOf(sgiDown), {{0, 0}, {0, 200}}, TemplateDirection::OneWay, 30, 20},
        {idOf(sgiLeftRight), {{200, 0}, {0, 0}, {200, 0}}, TemplateDirection::OneWay, 30, 20},
        {idOf(sgiRightLeft), {{0, 0}, {200, 0}, {0, 0}}, TemplateDirection::OneWay, 30, 20},
        {idOf(sgiUpDown), {{0, 200}, {0, 0}, {0, 200}}, TemplateDirection::OneWay, 30, 20},
        {idOf(sgiDownUp), {{0, 0}, {0, 200}, {0, 0}}, TemplateDirection::OneWay, 30, 20},
    };
    return rows;
}

}  // namespace

std::span<const GestureTemplate> StandardGestureTemplates() { return table(); }

// An id without a row gives null, which RecogniseStroke skips.
const GestureTemplate* FindStandardGesture(TGestureID id) {
    const auto& rows = table();
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const GestureTemplate& t) { return t.id == id; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace plat
