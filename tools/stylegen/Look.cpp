/*
 * Writes the small building blocks that looks are assembled from, as properties and nested objects
 * sent to a Writer in the order of the calls. Nothing is kept between calls, so the object
 * currently open in the Writer is the only shared state and decides where each piece lands.
 * beginStyle, caption and glyph leave their object open for the caller to close; the animations,
 * effects and overlays close themselves; the fill, stroke and radius helpers only add properties
 * to the open shape. State-driven animations get their trigger and its inverse from condition().
 */
#include "Look.h"

#include "PathEncode.h"

namespace stylegen {

// The key becomes the object's style name, and the object stays open so that everything written
// next becomes part of it.
void beginStyle(Writer& w, std::string_view className, const Place& at, double width, double height) {
    w.open(className).name(at.key).at(at.x, at.y).size(width, height);
}

namespace {

// Turns a state into trigger text, for the state holding or ending. "IsPressed" gives
// "IsPressed=true" or "IsPressed=false".
std::string condition(std::string_view state, bool value) {
    std::string s(state);
    // A compound condition ("IsMouseOver=true;IsPressed=false") is written out in full;
    // a bare state name means "state=true".
    if (s.find('=') != std::string::npos) {
        if (value) return s;
        // The inverse of a compound condition is its first clause turned false.
        const auto eq = s.find('=');
        // For "IsMouseOver=true;IsPressed=false" the first '=' is at index 11, so the inverse is
        // "IsMouseOver=false" and the second clause is dropped. This relies on the first clause
        // being an "=true" one.
        return s.substr(0, eq) + "=false";
    }
    return s + (value ? "=true" : "=false");
}

}  // namespace

// Animates the object that is open. That object must itself be written with Opacity 0, or it shows
// until the state first changes.
void fadeIn(Writer& w, std::string_view state, double duration, double to) {
    w.open("TFloatAnimation")
        .num("Duration", duration)
        .str("PropertyName", "Opacity")
        .num("StartValue", 0)
        .num("StopValue", to)
        .str("Trigger", condition(state, true))
        .str("TriggerInverse", condition(state, false))
        .close();
}

// The property is a path from the open object, such as "Color" on a text or "Fill.Color" on a
// rectangle. The from colour should equal the resting one, since the inverse trigger returns to
// it.
void colorOn(Writer& w, std::string_view property, Color from, Color to, std::string_view state, double duration) {
    w.open("TColorAnimation")
        .num("Duration", duration)
        .str("PropertyName", property)
        .color("StartValue", from)
        .color("StopValue", to)
        .str("Trigger", condition(state, true))
        .str("TriggerInverse", condition(state, false))
        .close();
}

void gradientOn(Writer& w, const Stops& from, const Stops& to, std::string_view state, double duration) {
    w.open("TGradientAnimation").num("Duration", duration).str("PropertyName", "Fill.Gradient");
    w.points("StartValue", from).points("StopValue", to);
    w.str("Trigger", condition(state, true)).str("TriggerInverse", condition(state, false)).close();
}

// Bound to focus alone, so it can be added to a part whatever other states that part reacts to.
void glow(Writer& w, Color color) {
    w.open("TGlowEffect")
        .str("Trigger", "IsFocused=true")
        .num("Softness", 0.4)
        .color("GlowColor", color)
        .num("Opacity", 0.9)
        .close();
}

void innerGlow(Writer& w, Color color) {
    w.open("TInnerGlowEffect")
        .str("Trigger", "IsPressed=true")
        .num("Softness", 0.3)
        .color("GlowColor", color)
        .num("Opacity", 0.6)
        .close();
}

void shadow(Writer& w, double distance, double softness, double opacity, std::string_view trigger, Color color) {
    w.open("TShadowEffect");
    // Without a trigger the property is left out and the shadow shows permanently. Direction 90
    // drops it straight down.
    if (!trigger.empty()) w.str("Trigger", trigger);
    w.num("Distance", distance).num("Direction", 90).num("Softness", softness).num("Opacity", opacity);
    w.color("ShadowColor", color).close();
}

// No brush kind is written because solid is the default.
void fillSolid(Writer& w, Color c, std::string_view prefix) { w.color(std::string(prefix) + ".Color", c); }

void fillGradient(Writer& w, const Stops& stops, bool horizontal, std::string_view prefix) {
    const std::string p(prefix);
    w.ident(p + ".Kind", "bkGradient");
    // Start and stop positions are fractions of the shape: (0, 0.5) to (1, 0.5) runs left to right
    // at mid-height. When not horizontal they are left out, and the default direction is top to
    // bottom.
    if (horizontal) {
        w.num(p + ".Gradient.StartPosition.X", 0).num(p + ".Gradient.StartPosition.Y", 0.5);
        w.num(p + ".Gradient.StopPosition.X", 1).num(p + ".Gradient.StopPosition.Y", 0.5);
    }
    w.points(p + ".Gradient", stops);
}

void fillNone(Writer& w) { w.ident("Fill.Kind", "bkNone"); }

void stroke(Writer& w, Color c, double thickness) {
    w.color("Stroke.Color", c);
    // A thickness of 1 is the default and is not written.
    if (thickness != 1) w.num("Stroke.Thickness", thickness);
}

void strokeNone(Writer& w) { w.ident("Stroke.Kind", "bkNone"); }

void radius(Writer& w, double r) {
    // Zero or less writes nothing, which leaves square corners.
    if (r > 0) w.num("XRadius", r).num("YRadius", r);
}

void overlay(Writer& w, std::string_view styleName, Color fill, double r, std::string_view state, double inset) {
    w.open("TRectangle").name(styleName).align("alContents");
    if (inset != 0) w.margins(inset, inset, inset, inset);
    // Hidden at rest; fadeIn below brings it to full opacity, so the final strength of the tint
    // comes from the alpha in fill.
    w.num("Opacity", 0);
    fillSolid(w, fill);
    strokeNone(w);
    radius(w, r);
    fadeIn(w, state);
    w.close();
}

void rimOverlay(Writer& w, std::string_view styleName, Color color, double r, std::string_view state) {
    w.open("TRectangle").name(styleName).align("alContents").num("Opacity", 0);
    // Without this the default solid fill would cover the parent whenever the rim shows.
    fillNone(w);
    stroke(w, color);
    radius(w, r);
    fadeIn(w, state);
    w.close();
}

void caption(Writer& w, const Ctx& c, Color color, std::string_view align, double left, double right,
             std::string_view text) {
    w.open("TText").name("text").align("alClient").margins(left, 0, right, 0).color("Color", color);
    // Font and size come from the context's family, but the colour is the caller's argument and
    // not the palette's.
    w.str("Font.Family", c.f.font).num("Font.Size", c.f.fontSize);
    w.ident("HorzTextAlign", align).ident("VertTextAlign", "taCenter").flag("WordWrap", false);
    w.str("Text", text);
}

void glyph(Writer& w, std::string_view styleName, std::string_view data, Color color, const Family& f,
           std::string_view align, double width, double height, bool filled) {
    w.open("TPath");
    if (!styleName.empty()) w.name(styleName);
    w.align(align);
    // A size of zero or less is left out, so the alignment decides that dimension.
    if (width > 0) w.num("Width", width);
    if (height > 0) w.num("Height", height);
    w.ident("WrapMode", "pwFit");
    if (filled) {
        fillSolid(w, color);
        strokeNone(w);
    } else {
        fillNone(w);
        // Outlined glyphs take their line width from the family, and the round caps and joins
        // soften the ends and corners of the strokes.
        stroke(w, color, f.glyphStroke);
        w.ident("Stroke.Cap", "scRound").ident("Stroke.Join", "sjRound");
    }
    // Glyphs are stored as binary point lists, as a path editor saves them.
    w.binary("Data.Path", encodePath(data));
}

}  // namespace stylegen
