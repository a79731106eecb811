#pragma once
// What a shapes book is made of: a palette (one colouring) and a family's design tokens,
// and the small pieces every look is built from (state overlays, glows, captions).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Writer.h"

namespace stylegen {

using Color = std::uint32_t;
using Stops = std::vector<Stop>;

// One colouring of a family.
struct Palette {
    Color window;                      // the window background
    Color panel, panelBorder;          // panels, group boxes
    Color field, fieldBorder;          // edit boxes, lists, grooves
    Stops button;                      // the button fill, top to bottom
    Stops buttonHover, buttonPressed;  // the same fill lighter and darker
    Color buttonBorder;
    Stops raised;                      // speed buttons, combo boxes, headers, bars
    Stops raisedHover, raisedPressed;
    Color raisedBorder;
    Stops accent;                      // checked marks, progress fill, thumbs
    Color accentSolid, accentBorder;
    Color text, buttonText, labelText, mutedText;
    Color glow, selection;
    Color highlight;                   // the light top edge of raised surfaces; 0: none
    Color hover, pressed;              // overlays on flat rows and transparent buttons
    Color barFill, barLine, grip;      // status bar, tool bar, size grip
    Color markBorder = 0;              // the rim of check boxes and radio buttons; 0: the field's
    Color accentText = 0;              // captions on the accent (a speed button held down); 0: buttonText
    Color captionShadow = 0xFF000000;  // the halo that sets button captions off the fill
};

// The shape language of a family: shared by all its colourings.
struct Family {
    std::string font = "Inter";
    double fontSize = 12;
    double radius = 3;       // buttons, fields
    double smallRadius = 2;  // check box
    double panelRadius = 3;
    bool gloss = false;       // a light sheen over the upper half of buttons
    bool softShadows = false; // raised controls cast a short soft shadow
    bool filledGlyphs = false; // glyphs as filled shapes instead of strokes
    double glyphStroke = 1.5;
};

// What a look needs to know about the book it is written into.
struct Ctx {
    const Palette& p;
    const Family& f;
    // Keys of nested controls' looks, which differ between books.
    std::string hthumb, vthumb;         // the scroll bar tracks' thumbs
    std::string smallThumb;             // the small scroll bar's thumbs
    std::string smallVTrack, smallHTrack;
    std::string expanderCheck;          // empty: the expander's check box wears the class look
    bool hasTrackStyle = true;
};

// Where a style object goes and what it is called.
struct Place {
    std::string_view key;
    double x = 0, y = 0;
};

// Opens a style object: its key, its place on the designer's canvas, its natural size.
void beginStyle(Writer& w, std::string_view className, const Place& at, double width, double height);

// Animations and effects.
void fadeIn(Writer& w, std::string_view state, double duration = 0.15, double to = 1);
void colorOn(Writer& w, std::string_view property, Color from, Color to, std::string_view state,
             double duration = 0.15);
void gradientOn(Writer& w, const Stops& from, const Stops& to, std::string_view state, double duration = 0.15);
void glow(Writer& w, Color color);
void innerGlow(Writer& w, Color color);
void shadow(Writer& w, double distance, double softness, double opacity, std::string_view trigger = {},
            Color color = 0xFF000000);

// Fills and strokes of the shape being written.
void fillSolid(Writer& w, Color c, std::string_view prefix = "Fill");
void fillGradient(Writer& w, const Stops& stops, bool horizontal = false, std::string_view prefix = "Fill");
void fillNone(Writer& w);
void stroke(Writer& w, Color c, double thickness = 1);
void strokeNone(Writer& w);
void radius(Writer& w, double r);

// A rectangle over its parent, hidden until `state` holds.
void overlay(Writer& w, std::string_view styleName, Color fill, double r, std::string_view state,
             double inset = 0);
// The same with a stroke only (hover and focus rims).
void rimOverlay(Writer& w, std::string_view styleName, Color color, double r, std::string_view state);
// The caption part, left open for effects.
void caption(Writer& w, const Ctx& c, Color color, std::string_view align, double left = 0, double right = 0,
             std::string_view text = "Text");
// A path glyph fitted into its part, left open for animations.
void glyph(Writer& w, std::string_view styleName, std::string_view data, Color color, const Family& f,
           std::string_view align, double width, double height, bool filled);

// Glyph outlines, in a 10 x 10 box.
namespace glyphs {
inline constexpr std::string_view kCheck = "M 1 5.5 L 4 8.5 L 9 2";
inline constexpr std::string_view kDown = "M 1 3 L 5 7 L 9 3";
inline constexpr std::string_view kUp = "M 1 7 L 5 3 L 9 7";
inline constexpr std::string_view kLeft = "M 7 1 L 3 5 L 7 9";
inline constexpr std::string_view kRight = "M 3 1 L 7 5 L 3 9";
inline constexpr std::string_view kDownFilled = "M 1 3 L 9 3 L 5 8 Z";
inline constexpr std::string_view kUpFilled = "M 1 7 L 9 7 L 5 2 Z";
inline constexpr std::string_view kLeftFilled = "M 7 1 L 7 9 L 2 5 Z";
inline constexpr std::string_view kRightFilled = "M 3 1 L 3 9 L 8 5 Z";
inline constexpr std::string_view kCheckFilled = "M 0.5 5.5 L 2 4 L 4 6 L 8.5 1.5 L 10 3 L 4 9 Z";
inline constexpr std::string_view kCross = "M 2 2 L 8 8 M 8 2 L 2 8";
inline constexpr std::string_view kPlus = "M 5 1 L 5 9 M 1 5 L 9 5";
inline constexpr std::string_view kMinus = "M 1 5 L 9 5";
inline constexpr std::string_view kSearch =
    "M 7 4 C 7 5.66 5.66 7 4 7 C 2.34 7 1 5.66 1 4 C 1 2.34 2.34 1 4 1 C 5.66 1 7 2.34 7 4 Z M 6.2 6.2 L 9.5 9.5";
inline constexpr std::string_view kDots = "M 1 5 L 2 5 M 4.5 5 L 5.5 5 M 8 5 L 9 5";
}  // namespace glyphs

}  // namespace stylegen
