/*
 * Writes the shared pieces of a control look as nested objects into the Writer it is given, taking
 * colours from the context's palette and sizes from its family. Each object sets its own
 * properties first and then opens its children, and each open needs a matching close or the
 * indentation and nesting of what follows shift. surface, entryParts and markBox balance their
 * opens, while field and nested leave one object open for the caller to fill and close.
 */
#include "ShapesParts.h"

namespace stylegen::shapes {

void surface(Writer& w, const Ctx& c, const Surface& s) {
    const Palette& p = c.p;
    const Family& f = c.f;
    w.open("TRectangle").name("background").align("alContents");
    fillGradient(w, s.fill);
    stroke(w, s.border);
    radius(w, s.radius);
    if (!s.corners.empty()) w.ident("Corners", s.corners);
    gradientOn(w, s.fill, s.hover, "IsMouseOver");
    // A zero colour means the palette has no highlight. The side margins equal the radius, so with
    // radius 3 the line starts 3 in from each side and stays clear of the rounded corners.
    if (p.highlight) {
        // The light top edge that gives the surface its depth.
        w.open("TRectangle").name("highlight").align("alTop").num("Height", 1).margins(s.radius, 1, s.radius, 0);
        fillSolid(w, p.highlight);
        strokeNone(w);
        w.close();
    }
    if (f.gloss) {
        w.open("TRectangle").name("gloss").align("alTop").num("Height", 10).margins(1, 1, 1, 0);
        fillGradient(w, {{0x26FFFFFF, 0}, {0x08FFFFFF, 1}});
        strokeNone(w);
        // The gloss sits 1 inside the edge, so its radius is 1 smaller to run parallel: 3 gives 2,
        // and 1 or less gives 0 instead of a negative radius.
        radius(w, s.radius > 1 ? s.radius - 1 : 0);
        w.ident("Corners", "[crTopLeft, crTopRight]");
        w.close();
    }
    overlay(w, "pressed", p.pressed, s.radius, "IsPressed");
    if (s.pressedAccent) {
        // Starts at opacity 0, so the accent stays invisible until the IsPressed fade brings it
        // up.
        w.open("TRectangle").name("checked").align("alContents").num("Opacity", 0);
        fillGradient(w, p.accent);
        stroke(w, p.accentBorder);
        radius(w, s.radius);
        fadeIn(w, "IsPressed", 0.1);
        w.close();
    }
    if (s.focusGlow) glow(w, p.glow);
    if (s.innerGlow) innerGlow(w, 0xFF000000);
    if (f.softShadows) shadow(w, 1, 0.15, 0.35);
    w.close();
}

// Leaves "background" open after the rims and glow, so the caller can add its own children and
// must then call close once.
void field(Writer& w, const Ctx& c, double r, bool hoverRim, bool focusGlow) {
    const Palette& p = c.p;
    w.open("TRectangle").name("background").align("alContents");
    fillSolid(w, p.field);
    stroke(w, p.fieldBorder);
    radius(w, r);
    // A shade along the top edge sets the field into the surface.
    w.open("TRectangle").name("shade").align("alTop").num("Height", 3).margins(1, 1, 1, 0);
    fillGradient(w, {{0x40000000, 0}, {0x00000000, 1}});
    strokeNone(w);
    radius(w, r > 1 ? r - 1 : 0);
    w.ident("Corners", "[crTopLeft, crTopRight]");
    w.close();
    // Both rims take the field's own radius, so they lie exactly over its border.
    if (hoverRim) rimOverlay(w, "hover", p.accentBorder, r, "IsMouseOver");
    if (focusGlow) {
        rimOverlay(w, "focus", p.glow, r, "IsFocused");
        glow(w, p.glow);
    }
}

void entryParts(Writer& w, const Ctx& c, double left, double right) {
    const Palette& p = c.p;
    w.open("TLayout").name("content").align("alClient").margins(left, 2, right, 2).flag("ClipChildren", true).close();
    w.open("TBrushObject").name("foreground").color("Brush.Color", p.text).close();
    w.open("TBrushObject").name("selection").color("Brush.Color", p.selection).close();
    w.open("TFontObject").name("font").str("Font.Family", c.f.font).num("Font.Size", c.f.fontSize).close();
}

void markBox(Writer& w, const Ctx& c, bool round, double size) {
    const Palette& p = c.p;
    const Family& f = c.f;
    const char* shape = round ? "TCircle" : "TRectangle";
    w.open(shape).name("background").align("alCenter").size(size, size);
    fillSolid(w, p.field);
    // A zero markBorder falls back to the border that fields use.
    stroke(w, p.markBorder ? p.markBorder : p.fieldBorder);
    if (!round) radius(w, f.smallRadius);
    w.open(shape).name("hover").align("alContents").num("Opacity", 0);
    fillNone(w);
    // The bright accent: the rim must light up against the mark's own, not sink into it.
    stroke(w, p.accentSolid);
    if (!round) radius(w, f.smallRadius);
    fadeIn(w, "IsMouseOver");
    w.close();
    w.open(shape).name("checked").align("alContents").num("Opacity", 0);
    if (round) {
        fillNone(w);
        stroke(w, p.accentBorder);
    } else {
        fillGradient(w, p.accent);
        stroke(w, p.accentBorder);
        radius(w, f.smallRadius);
    }
    fadeIn(w, "IsChecked", 0.12);
    w.close();
    if (round) {
        // The dot is half the box: a size of 16 gives a circle of 8 in its centre.
        w.open("TCircle").name("checkmark").align("alCenter").size(size / 2, size / 2).num("Opacity", 0);
        fillGradient(w, p.accent);
        strokeNone(w);
        fadeIn(w, "IsChecked", 0.12);
        w.close();
    } else {
        // The glyph's object is still open here, which is why margins and opacity can be added to
        // it and why it needs its own close below.
        glyph(w, "checkmark", f.filledGlyphs ? glyphs::kCheckFilled : glyphs::kCheck, 0xFFFFFFFF, f, "alClient", 0, 0,
              f.filledGlyphs);
        w.margins(3, 3, 3, 3).num("Opacity", 0);
        fadeIn(w, "IsChecked", 0.12);
        w.close();
    }
    if (!round) overlay(w, "pressed", p.pressed, f.smallRadius, "IsPressed");
    glow(w, p.glow);
    w.close();
}

void nested(Writer& w, std::string_view className, std::string_view styleName, std::string_view lookup) {
    w.open(className);
    // Empty names are left out entirely, so no blank property is written.
    if (!styleName.empty()) w.name(styleName);
    if (!lookup.empty()) w.str("StyleLookup", lookup);
}

}  // namespace stylegen::shapes
