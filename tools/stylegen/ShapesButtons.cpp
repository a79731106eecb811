// Buttons and everything pressed like one: captions centred, the fill lightening on hover,
// darkening with an inner glow while pressed, the family's glow while focused.
#include "Shapes.h"
#include "ShapesParts.h"

namespace stylegen::shapes {

// The plain button is filled with the palette's button gradient, which is the accent in the
// graphite colourings and grey in the other two. caption() leaves its object open, so the shadows
// become its children; the first close ends the caption and the second the style itself.
void button(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 80, 22);
    Surface s{p.button, p.buttonHover, p.buttonBorder, c.f.radius};
    s.innerGlow = true;
    surface(w, c, s);
    caption(w, c, p.buttonText, "taCenter", 4, 4);
    // A dark halo under the caption keeps it legible on the light accents; its colour,
    // not its shape, follows the accent, so the colourings stay one design.
    if (c.f.gloss) {
        // Only the graphite palettes assign captionShadow, and their family is the one that turns
        // gloss on.
        shadow(w, 0, 0.1, 1, {}, p.captionShadow);
        shadow(w, 1, 0.1, 1, {}, p.captionShadow);
    }
    w.close();
    w.close();
}

// Uses the neutral raised gradient where button() uses the button one, so in the graphite books
// the two differ at rest. An accentText of 0 counts as not set, and the caption then keeps its
// normal colour while pressed.
void speedButton(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 88, 25);
    surface(w, c, Surface{p.raised, p.raisedHover, p.raisedBorder, c.f.radius, true});
    caption(w, c, p.buttonText, "taCenter", 4, 4);
    // Tool-bar captions a size smaller, so "SpeedButton1" clears the edges of an 80 px button.
    w.num("Font.Size", c.f.fontSize - 1);
    // Held down, the button shows the accent: its caption takes the colour that reads on it.
    colorOn(w, "Color", p.buttonText, p.accentText ? p.accentText : p.buttonText, "IsPressed", 0.1);
    w.close();
    w.close();
}

// Has no fill or border of its own. The background only carries the translucent hover and pressed
// layers and the focus glow, and the caption takes the general text colour because it stands on
// whatever lies behind the button.
void transparentButton(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 80, 22);
    w.open("TRectangle").name("background").align("alContents");
    fillNone(w);
    strokeNone(w);
    radius(w, c.f.radius);
    overlay(w, "hover", p.hover, c.f.radius, "IsMouseOver");
    // Written after the hover layer, so it lies on top; a button pressed under the mouse shows
    // both.
    overlay(w, "pressed", p.pressed, c.f.radius, "IsPressed");
    glow(w, p.glow);
    w.close();
    caption(w, c, p.text, "taCenter", 4, 4);
    w.close();
    w.close();
}

// The round form of transparentButton. Its two layers are written out as nested circles that start
// at opacity 0 and fade in on their triggers, and each must be closed before the next opens, or
// the second would sit inside the first and be hidden with it.
void transparentCircleButton(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 22, 22);
    w.open("TCircle").name("background").align("alContents");
    fillNone(w);
    strokeNone(w);
    w.open("TCircle").name("hover").align("alContents").num("Opacity", 0);
    fillSolid(w, p.hover);
    strokeNone(w);
    fadeIn(w, "IsMouseOver");
    w.close();
    w.open("TCircle").name("pressed").align("alContents").num("Opacity", 0);
    fillSolid(w, p.pressed);
    strokeNone(w);
    fadeIn(w, "IsPressed");
    w.close();
    glow(w, p.glow);
    w.close();
    caption(w, c, p.text, "taCenter");
    w.close();
    w.close();
}

// The disc changes in two ways: its own gradient moves to the hover one, while pressing fades in a
// dark layer over it. gradientOn() starts from the same gradient that the fill uses, so the change
// begins without a jump.
void circleButton(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 28, 28);
    w.open("TCircle").name("background").align("alContents");
    fillGradient(w, p.raised);
    stroke(w, p.raisedBorder);
    gradientOn(w, p.raised, p.raisedHover, "IsMouseOver");
    w.open("TCircle").name("pressed").align("alContents").num("Opacity", 0);
    fillSolid(w, p.pressed);
    strokeNone(w);
    fadeIn(w, "IsPressed");
    w.close();
    glow(w, p.glow);
    // Opaque black, whatever the palette.
    innerGlow(w, 0xFF000000);
    w.close();
    caption(w, c, p.buttonText, "taCenter");
    w.close();
    w.close();
}

// Two opposite corners are rounded at twice the family's radius and the other two stay square: 6
// in the graphite family, 4 in Blend and 8 in Dark. The wider caption insets go with the larger
// curve.
void cornerButton(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 80, 22);
    Surface s{p.raised, p.raisedHover, p.raisedBorder, c.f.radius * 2};
    s.corners = "[crTopLeft, crBottomRight]";
    surface(w, c, s);
    caption(w, c, p.buttonText, "taCenter", 6, 6);
    w.close();
    w.close();
}

// Has no caption, only a swatch inside a raised frame. With margins of 4 all round, the 40 by 22
// default size leaves a swatch of 32 by 14.
void colorButton(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 40, 22);
    surface(w, c, Surface{p.raised, p.raisedHover, p.raisedBorder, c.f.radius});
    // The swatch the control paints in its colour, framed so that light and dark both show.
    w.open("TRectangle").name("color").align("alClient").margins(4, 4, 4, 4);
    fillSolid(w, 0xFFFFFFFF);
    stroke(w, 0x80000000);
    radius(w, c.f.smallRadius);
    w.close();
    w.close();
}

namespace {

// Shared by the four scroll arrows, which differ only in the two shapes passed in. The family
// decides whether the outline or the filled one is drawn.
void scrollButton(Writer& w, const Ctx& c, const Place& at, std::string_view outline, std::string_view filled) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 14, 14);
    Surface s{p.raised, p.raisedHover, p.raisedBorder, c.f.smallRadius};
    // The one button in this file that turns the surface's focus glow off.
    s.focusGlow = false;
    surface(w, c, s);
    glyph(w, "glyph", c.f.filledGlyphs ? filled : outline, p.mutedText, c.f, "alClient", 0, 0, c.f.filledGlyphs);
    // glyph() leaves its object open, so these margins and the hover colour belong to the arrow.
    // At the default size they leave it 14 - 3 - 3 = 8 units each way.
    w.margins(3, 3, 3, 3);
    // The animated property has to match how the glyph is drawn. A filled shape shows its fill and
    // an outline its stroke, so naming the other one would leave the arrow unchanged on hover.
    colorOn(w, c.f.filledGlyphs ? "Fill.Color" : "Stroke.Color", p.mutedText, p.text, "IsMouseOver");
    w.close();
    w.close();
}

}  // namespace

void scrollTopButton(Writer& w, const Ctx& c, const Place& at) { scrollButton(w, c, at, glyphs::kUp, glyphs::kUpFilled); }
void scrollBottomButton(Writer& w, const Ctx& c, const Place& at) {
    scrollButton(w, c, at, glyphs::kDown, glyphs::kDownFilled);
}
// The outline comes before the filled shape in the call. Both have the same type, so a swap would
// compile and give each family the other's arrow.
void scrollLeftButton(Writer& w, const Ctx& c, const Place& at) {
    scrollButton(w, c, at, glyphs::kLeft, glyphs::kLeftFilled);
}
void scrollRightButton(Writer& w, const Ctx& c, const Place& at) {
    scrollButton(w, c, at, glyphs::kRight, glyphs::kRightFilled);
}

// The disc and the arrow's layout are siblings, and only the layout turns, so the disc with its
// border and glow stays still.
void expanderButton(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 18, 18);
    w.open("TCircle").name("background").align("alContents");
    fillGradient(w, p.raised);
    stroke(w, p.raisedBorder);
    gradientOn(w, p.raised, p.raisedHover, "IsMouseOver");
    glow(w, p.glow);
    w.close();
    // The chevron turns to point down while the expander is open.
    w.open("TLayout").name("button").align("alClient").margins(4, 4, 4, 4);
    w.num("RotationCenter.X", 0.5).num("RotationCenter.Y", 0.5);
    glyph(w, "arrow", c.f.filledGlyphs ? glyphs::kRightFilled : glyphs::kRight, p.text, c.f, "alClient", 0, 0,
          c.f.filledGlyphs);
    // Closes the arrow, so that the animation becomes a child of the layout and turns the layout,
    // not the glyph.
    w.close();
    w.open("TFloatAnimation").num("Duration", 0.15).str("PropertyName", "RotationAngle");
    // Opening runs the angle from 0 to 90 degrees, which takes the right-pointing arrow to
    // pointing down. The inverse trigger brings it back on closing.
    w.num("StartValue", 0).num("StopValue", 90).str("Trigger", "IsExpanded=true").str("TriggerInverse", "IsExpanded=false");
    w.close();
    w.close();
    w.close();
}

// A lighter form of expanderButton without the disc. The arrow is the filled one in all families,
// which is why its hover colour can name Fill.Color directly.
void treeViewExpanderButton(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 16, 16);
    w.open("TLayout").name("button").align("alClient").margins(4, 4, 4, 4);
    w.num("RotationCenter.X", 0.5).num("RotationCenter.Y", 0.5);
    glyph(w, "arrow", glyphs::kRightFilled, p.mutedText, c.f, "alClient", 0, 0, true);
    colorOn(w, "Fill.Color", p.mutedText, p.text, "IsMouseOver");
    w.close();
    w.open("TFloatAnimation").num("Duration", 0.12).str("PropertyName", "RotationAngle");
    w.num("StartValue", 0).num("StopValue", 90).str("Trigger", "IsExpanded=true").str("TriggerInverse", "IsExpanded=false");
    w.close();
    w.close();
    w.close();
}

// Draws only the bottom and right sides, so headers standing side by side share one line between
// them instead of showing two. The pressed layer has radius 0 to match the square corners.
void headerItem(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 80, 22);
    w.open("TRectangle").name("background").align("alContents").ident("Sides", "[sdBottom, sdRight]");
    fillGradient(w, p.raised);
    stroke(w, p.raisedBorder);
    gradientOn(w, p.raised, p.raisedHover, "IsMouseOver");
    overlay(w, "pressed", p.pressed, 0, "IsPressed");
    w.close();
    caption(w, c, p.text, "taLeading", 6, 14);
    // Ends the caption first, so the sort mark becomes its sibling and not a part of the text
    // object.
    w.close();
    glyph(w, "sortmark", c.f.filledGlyphs ? glyphs::kDownFilled : glyphs::kDown, p.mutedText, c.f, "alRight", 8, 0,
          c.f.filledGlyphs);
    // Invisible until IsSelected fades it in. Margins of 7 above and below leave 22 - 14 = 8 units
    // of height at the default size.
    w.margins(0, 7, 4, 7).num("Opacity", 0);
    fadeIn(w, "IsSelected");
    w.close();
    w.close();
}

namespace {

// A raised box with a caption and a drop-down arrow at its right end.
void dropDownBox(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    // The arrow and the separator are both aligned right and the arrow is written first, so it
    // takes the outer end and the line falls to its left. The caption comes last.
    beginStyle(w, "TLayout", at, 100, 22);
    surface(w, c, Surface{p.raised, p.raisedHover, p.raisedBorder, c.f.radius});
    glyph(w, "arrow", c.f.filledGlyphs ? glyphs::kDownFilled : glyphs::kDown, p.text, c.f, "alRight", 10, 0,
          c.f.filledGlyphs);
    w.margins(0, 6, 7, 6);
    w.close();
    // The arrow sits in a zone of its own, set off by a thin line.
    w.open("TLine").name("separator").align("alRight").num("Width", 1).margins(0, 4, 0, 4).ident("LineType", "ltLeft");
    stroke(w, p.raisedBorder);
    w.close();
    caption(w, c, p.buttonText, "taLeading", 6, 4);
    w.close();
    w.close();
}

}  // namespace

// Both keys get the same drawing, so a change to dropDownBox() shows in pop-up boxes and combo
// boxes alike.
void popupBox(Writer& w, const Ctx& c, const Place& at) { dropDownBox(w, c, at); }
void comboBox(Writer& w, const Ctx& c, const Place& at) { dropDownBox(w, c, at); }

}  // namespace stylegen::shapes
