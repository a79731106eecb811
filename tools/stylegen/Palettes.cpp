/*
 * Builds the colour sets and shape settings that the style books are drawn with. Each family
 * function hands out one shared read-only record of radii and switches, while each palette
 * function returns a fresh value filled in role by role. Hover and pressed shades of buttons and
 * raised surfaces are derived from the resting gradient through lighter() and darker(), which
 * treat a colour as 0xAARRGGBB and a gradient stop by stop, so a change to a base gradient carries
 * through to its states.
 */
#include "Palettes.h"

#include <algorithm>
#include <cmath>

namespace stylegen {

namespace {

// Alpha is lifted out first and does not pass through f, so a translucent colour keeps its
// transparency. Red, green and blue follow at shifts 16, 8 and 0. The clamp keeps each result
// within one byte; without it a value above 255 or below 0 would spill into the neighbouring
// channels.
Color mapChannels(Color c, double (*f)(double, double), double amount) {
    Color out = c & 0xFF000000u;
    for (int shift : {16, 8, 0}) {
        const double v = std::clamp(f(static_cast<double>((c >> shift) & 0xFF), amount), 0.0, 255.0);
        out |= static_cast<Color>(std::lround(v)) << shift;
    }
    return out;
}

// Only colours change. Offsets and the number of stops stay as they are, so a hard edge made of
// two stops at 0.5 survives, and an empty gradient comes back empty.
Stops mapStops(const Stops& s, Color (*f)(Color, double), double amount) {
    Stops out = s;
    for (Stop& stop : out) stop.color = f(stop.color, amount);
    return out;
}

}  // namespace

// Moves each channel the given share of its way to 255. With 0.08, 0x3C (60) becomes 60 + 195 *
// 0.08 = 75.6, rounded to 76. Dark channels gain more than bright ones, and 255 stays where it is.
Color lighter(Color c, double amount) {
    return mapChannels(c, [](double v, double a) { return v + (255 - v) * a; }, amount);
}
// Scales each channel towards 0: 60 with 0.08 gives 55.2, rounded to 55. An amount of 1 gives
// black with the alpha kept.
Color darker(Color c, double amount) {
    return mapChannels(c, [](double v, double a) { return v * (1 - a); }, amount);
}
Stops lighter(const Stops& s, double amount) { return mapStops(s, [](Color c, double a) { return lighter(c, a); }, amount); }
Stops darker(const Stops& s, double amount) { return mapStops(s, [](Color c, double a) { return darker(c, a); }, amount); }

// Built on the first call and kept for the rest of the program, so a book can hold its address.
// Fields not set here keep the defaults of Family.
const Family& graphiteFamily() {
    static const Family f = [] {
        Family f;
        f.radius = 3;
        f.smallRadius = 2;
        f.panelRadius = 3;
        f.gloss = true;
        return f;
    }();
    return f;
}

const Family& blendFamily() {
    static const Family f = [] {
        Family f;
        f.radius = 2;
        f.smallRadius = 1;
        f.panelRadius = 2;
        f.filledGlyphs = true;
        return f;
    }();
    return f;
}

const Family& darkFamily() {
    static const Family f = [] {
        Family f;
        f.radius = 4;
        f.smallRadius = 3;
        f.panelRadius = 5;
        f.softShadows = true;
        f.glyphStroke = 1.75;
        return f;
    }();
    return f;
}

// The accent gradient fills the plain button, while raised surfaces stay neutral grey in all
// colourings. It must hold at least one stop, because the border is derived from its last one.
Palette graphitePalette(const Stops& accent, Color glow, Color selection, Color accentText, Color captionShadow) {
    Palette p;
    p.window = 0xFF252525;
    p.panel = 0xFF2D2D2D;
    p.panelBorder = 0xFF1A1A1A;
    p.field = 0xFF1B1B1B;
    p.fieldBorder = 0xFF3A3A3A;
    // Lighter than the field's rim: an unchecked box or dot must show on the dark panel.
    p.markBorder = 0xFF606060;
    p.accentText = accentText;
    p.captionShadow = captionShadow;
    p.button = accent;
    p.buttonHover = lighter(accent, 0.08);
    p.buttonPressed = darker(accent, 0.08);
    // The border at about 60 % of the lower stop.
    p.buttonBorder = darker(accent.back().color, 0.4);
    p.raised = {{0xFF3C3C3C, 0}, {0xFF303030, 0.5}, {0xFF2B2B2B, 1}};
    p.raisedHover = lighter(p.raised, 0.08);
    p.raisedPressed = darker(p.raised, 0.08);
    p.raisedBorder = 0xFF151515;
    p.accent = accent;
    p.accentSolid = glow;
    // Has to come after buttonBorder is set. For a last stop of 0xFF0067B3 both borders are
    // 0xFF003E6B: 103 * 0.6 = 61.8 and 179 * 0.6 = 107.4, rounded to 62 and 107.
    p.accentBorder = p.buttonBorder;
    p.text = 0xFFFFFFFF;
    p.buttonText = 0xFFE0E0E0;
    p.labelText = 0xFFFFFFFF;
    p.mutedText = 0xFFA8A8A8;
    p.glow = glow;
    p.selection = selection;
    p.highlight = 0x14FFFFFF;
    p.hover = 0x14FFFFFF;
    p.pressed = 0x24000000;
    p.barFill = 0xFF1E1E1E;
    p.barLine = 0xFF3A3A3A;
    p.grip = 0x40FFFFFF;
    return p;
}

// Sets neither markBorder nor captionShadow, so both keep the defaults of Palette.
Palette blendPalette() {
    Palette p;
    p.window = 0xFF505050;
    p.panel = 0xFF5A5A5A;
    p.panelBorder = 0xFF404040;
    p.field = 0xFF3E3E3E;
    p.fieldBorder = 0xFF2E2E2E;
    // The family's signature: a hard edge across the middle of every raised surface.
    p.button = {{0xFF626262, 0}, {0xFF626262, 0.5}, {0xFF505050, 0.5}, {0xFF505050, 1}};
    p.buttonHover = lighter(p.button, 0.08);
    p.buttonPressed = darker(p.button, 0.08);
    p.buttonBorder = 0xFF3A3A3A;
    // The raised set is taken from the button set, so the three button gradients must be complete
    // before this point.
    p.raised = p.button;
    p.raisedHover = p.buttonHover;
    p.raisedPressed = p.buttonPressed;
    p.raisedBorder = 0xFF3A3A3A;
    p.accent = {{0xFFF8AE4D, 0}, {0xFFF8AE4D, 0.5}, {0xFFF69E2D, 0.5}, {0xFFF69E2D, 1}};
    p.accentSolid = 0xFFF69E2D;
    p.accentBorder = 0xFFB86F14;
    p.accentText = 0xFF202020;
    p.text = 0xFFE0E0E0;
    p.buttonText = 0xFFE0E0E0;
    p.labelText = 0xFFE0E0E0;
    p.mutedText = 0xFFB4B4B4;
    p.glow = 0xFFF69E2D;
    p.selection = 0x70F69E2D;
    // Alpha 0, so the highlight is fully transparent in this palette.
    p.highlight = 0;
    p.hover = 0x14FFFFFF;
    p.pressed = 0x24000000;
    p.barFill = 0xFF464646;
    p.barLine = 0xFF3A3A3A;
    p.grip = 0x50FFFFFF;
    return p;
}

Palette darkPalette() {
    Palette p;
    p.window = 0xFF505050;
    p.panel = 0xFF464646;
    p.panelBorder = 0xFF2E2E2E;
    p.field = 0xFF2E2E2E;
    p.fieldBorder = 0xFF202020;
    p.button = {{0xFF505050, 0}, {0xFF303030, 1}};
    p.buttonHover = lighter(p.button, 0.08);
    p.buttonPressed = darker(p.button, 0.08);
    p.buttonBorder = 0xFF252525;
    p.raised = p.button;
    p.raisedHover = p.buttonHover;
    p.raisedPressed = p.buttonPressed;
    p.raisedBorder = 0xFF252525;
    p.accent = {{0xFFF8AC48, 0}, {0xFFF69E2D, 0.5}, {0xFFE08A1A, 1}};
    p.accentSolid = 0xFFF69E2D;
    p.accentBorder = 0xFFA8640E;
    p.accentText = 0xFF202020;
    p.text = 0xFFE0E0E0;
    p.buttonText = 0xFFE0E0E0;
    p.labelText = 0xFFE0E0E0;
    p.mutedText = 0xFFAAAAAA;
    p.glow = 0xFFF69E2D;
    p.selection = 0x70F69E2D;
    p.highlight = 0x18FFFFFF;
    p.hover = 0x12FFFFFF;
    p.pressed = 0x28000000;
    p.barFill = 0xFF3A3A3A;
    p.barLine = 0xFF2A2A2A;
    p.grip = 0x40FFFFFF;
    return p;
}

}  // namespace stylegen
