#pragma once
// Pieces shared by many looks of the shapes books.

#include <string_view>
#include <utility>

#include "Look.h"

namespace stylegen::shapes {

// A raised, pressable surface: the part "background" of buttons and their kin.
struct Surface {
    Surface(Stops fill_, Stops hover_, Color border_, double radius_, bool pressedAccent_ = false)
        : fill(std::move(fill_)), hover(std::move(hover_)), border(border_), radius(radius_),
          pressedAccent(pressedAccent_) {}
    Stops fill, hover;
    Color border = 0;
    double radius = 3;
    bool pressedAccent = false;  // pressed (and stays-pressed) shows the accent
    bool focusGlow = true;
    bool innerGlow = false;      // pressed also shows a glow inside the edge
    std::string_view corners;    // a corner set; empty: all corners
};
void surface(Writer& w, const Ctx& c, const Surface& s);

// A sunken field: the part "background" of edit boxes, lists and grooves. Left open.
void field(Writer& w, const Ctx& c, double radius, bool hoverRim = true, bool focusGlow = true);

// The text-entry parts an edit box binds: content, foreground, selection, font.
void entryParts(Writer& w, const Ctx& c, double left, double right);

// A small square or round mark box with its check glyph.
void markBox(Writer& w, const Ctx& c, bool round, double size);

// A nested control by class, with its look's key when it names one. Left open.
void nested(Writer& w, std::string_view className, std::string_view styleName, std::string_view lookup);

}  // namespace stylegen::shapes
