// Marks, bars and tracks: boxes and dots that take the accent when checked, grooves in the
// field colour, thumbs and fills in the accent.
#include "Shapes.h"
#include "ShapesParts.h"

namespace stylegen::shapes {

namespace {

// Builds the styles for check boxes, radio buttons, switches, sliders, progress and busy
// indicators, dials and scroll bars. Most of the variants are thin calls into three shared
// builders: markControl for a box or dot with a caption, trackLook for a groove holding a thumb,
// and thumbLook for the thumb itself. Tracks name their thumb through a lookup from the context,
// so the two are separate styles whose sizes have to agree. State changes are written as overlays
// or animations with triggers, and each object must be closed before its next sibling is opened.
void markControl(Writer& w, const Ctx& c, const Place& at, bool round, double width, double boxSize) {
    beginStyle(w, "TLayout", at, width, 19);
    w.open("TLayout").align("alLeft").num("Width", boxSize + 4);
    markBox(w, c, round, boxSize);
    w.close();
    caption(w, c, c.p.text, "taLeading", 4, 4);
    w.close();
    w.close();
}

// A groove with a thumb: the tracks of scroll bars.
void trackLook(Writer& w, const Ctx& c, const Place& at, bool vertical, std::string_view thumbLookup, double thickness,
               bool groove) {
    const Palette& p = c.p;
    // The thickness goes to the width of a vertical track and to the height of a horizontal one:
    // 14 gives 14 by 100 or 100 by 14.
    beginStyle(w, "TLayout", at, vertical ? thickness : 100, vertical ? 100 : thickness);
    w.open("TRectangle").name("background").align("alContents");
    if (groove) {
        fillSolid(w, p.field);
        stroke(w, p.fieldBorder);
    } else {
        // The rectangle stays in the tree without paint, so both variants have a background part.
        fillNone(w);
        strokeNone(w);
    }
    // Half the thickness rounds the ends completely, for example 7 on a track 14 thick.
    radius(w, thickness / 2);
    w.close();
    nested(w, "TThumb", "thumb", thumbLookup);
    // Undocked, because the thumb has to move along the track. It spans the full thickness and
    // starts 30 long, the same measures as hThumb and vThumb at 14.
    w.align("alNone").size(vertical ? thickness : 30, vertical ? 30 : thickness);
    w.close();
    w.close();
}

void thumbLook(Writer& w, const Ctx& c, const Place& at, double width, double height, bool vertical, double inset) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, width, height);
    w.open("TRectangle").name("background").align("alContents").margins(inset, inset, inset, inset);
    fillGradient(w, p.accent, vertical);
    stroke(w, p.accentBorder);
    // Half the short side less the inset: 14 / 2 - 2 = 5 on a body that is 14 - 4 = 10 thick, so
    // the ends are fully round. The overlays repeat this radius because they lie inside the inset
    // body.
    radius(w, (vertical ? width : height) / 2 - inset);
    // White at 31 of 255, about 12 percent, lightens the thumb under the pointer; the pressed
    // overlay darkens it with about 15 percent black. Working by alpha, both suit any accent
    // colour.
    overlay(w, "hover", 0x1FFFFFFF, (vertical ? width : height) / 2 - inset, "IsMouseOver");
    overlay(w, "pressed", 0x26000000, (vertical ? width : height) / 2 - inset, "IsPressed");
    w.close();
    w.close();
}

}  // namespace

void checkBox(Writer& w, const Ctx& c, const Place& at) { markControl(w, c, at, false, 120, 14); }
// The box column takes 12 + 4 = 16 of the 18, which leaves only 2 for a caption. The width matches
// the 18 that expander gives its check box.
void expanderCheckBox(Writer& w, const Ctx& c, const Place& at) { markControl(w, c, at, false, 18, 12); }
void radioButton(Writer& w, const Ctx& c, const Place& at) { markControl(w, c, at, true, 120, 14); }

void switchTrack(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 44, 22);
    w.open("TRectangle").name("background").align("alContents");
    fillSolid(w, p.field);
    stroke(w, p.fieldBorder);
    radius(w, 11);
    // The accent look lies over the neutral groove and fades in with IsChecked, so both states
    // share one shape. The radius of 11 is half the height of 22.
    w.open("TRectangle").name("checked").align("alContents").num("Opacity", 0);
    fillGradient(w, p.accent);
    stroke(w, p.accentBorder);
    radius(w, 11);
    fadeIn(w, "IsChecked", 0.2);
    w.close();
    glow(w, p.glow);
    w.close();
    nested(w, "TThumb", "thumb", "switchthumbstyle");
    // The thumb belongs to the root and comes after the groove, so it is drawn on top. At 18 high
    // it leaves 2 above and below.
    w.align("alNone").at(2, 2).size(18, 18);
    // Moves the thumb from 2 to 24, where 24 + 18 = 42 leaves the same gap of 2 at the right end
    // of 44. The start must match the position set above, and the duration equals the fade of the
    // groove. The inverse trigger runs the move backwards.
    w.open("TFloatAnimation").num("Duration", 0.2).str("PropertyName", "Position.X").num("StartValue", 2);
    w.num("StopValue", 24).str("Trigger", "IsChecked=true").str("TriggerInverse", "IsChecked=false").close();
    w.close();
    w.close();
}

void switchThumb(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 18, 18);
    w.open("TCircle").name("background").align("alContents");
    // Fixed opaque greys rather than palette colours, so the thumb looks the same in each palette.
    fillGradient(w, {{0xFFF4F4F4, 0}, {0xFFCFCFCF, 1}});
    stroke(w, p.raisedBorder);
    shadow(w, 1, 0.2, 0.4);
    w.close();
    w.close();
}

void trackBar(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 100, 20);
    // The groove starts 6 from either end, so a thumb 14 wide still covers its end when it stands
    // at the edge.
    w.open("TRectangle").name("track").align("alVertCenter").num("Height", 4).margins(6, 0, 6, 0);
    fillSolid(w, p.field);
    stroke(w, p.fieldBorder);
    radius(w, 2);
    w.close();
    // A thumb 16 high at y = 2 is centred in the 20 of the root.
    w.open("TLayout").name("thumb").align("alNone").at(0, 2).size(14, 16);
    w.open("TRectangle").name("background").align("alContents");
    fillGradient(w, p.accent);
    stroke(w, p.accentBorder);
    radius(w, c.f.radius);
    if (p.highlight) {
        w.open("TRectangle").name("highlight").align("alTop").num("Height", 1).margins(2, 1, 2, 0);
        fillSolid(w, p.highlight);
        strokeNone(w);
        w.close();
    }
    overlay(w, "hover", 0x1FFFFFFF, c.f.radius, "IsMouseOver");
    overlay(w, "pressed", 0x26000000, c.f.radius, "IsPressed");
    glow(w, p.glow);
    w.close();
    w.close();
    w.close();
}

void progressBar(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 100, 20);
    w.open("TRectangle").name("track").align("alVertCenter").num("Height", 8);
    fillSolid(w, p.field);
    stroke(w, p.fieldBorder);
    radius(w, 4);
    // Margins of 1 keep the groove's border visible and leave 8 - 2 = 6 for the height, so the
    // radius of 3 rounds the ends fully. The sheen then covers the upper half, 3 high.
    w.open("TRectangle").name("indicator").align("alLeft").num("Width", 40).margins(1, 1, 0, 1);
    fillGradient(w, p.accent);
    strokeNone(w);
    radius(w, 3);
    w.open("TRectangle").name("sheen").align("alTop").num("Height", 3);
    fillSolid(w, 0x1FFFFFFF);
    strokeNone(w);
    radius(w, 1.5);
    w.close();
    w.close();
    w.close();
    w.close();
}

void aniIndicator(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 24, 24);
    // The rotation centre is given as fractions of the size, so 0.5 and 0.5 turn the ring about
    // its middle.
    w.open("TLayout").name("indicator").align("alClient").num("RotationCenter.X", 0.5).num("RotationCenter.Y", 0.5);
    // Three quarters of a ring, turning while the indicator is shown.
    w.open("TPath").align("alClient").ident("WrapMode", "pwFit");
    fillNone(w);
    stroke(w, c.p.accentSolid, 2.5);
    w.ident("Stroke.Cap", "scRound");
    // Three curves run clockwise from the top to the left, each a quarter circle of radius 10
    // around 12, 12. They touch all four sides of the full circle's square, so the fitted path
    // stays centred and does not wobble as it turns.
    w.str("Data.Data", "M 12 2 C 17.52 2 22 6.48 22 12 C 22 17.52 17.52 22 12 22 C 6.48 22 2 17.52 2 12");
    w.close();
    w.open("TFloatKeyAnimation").num("Duration", 1).str("PropertyName", "RotationAngle").flag("Loop", true);
    w.str("Trigger", "IsVisible=true").str("TriggerInverse", "IsVisible=false");
    // Quick through the first half turn, slower through the second: the ring seems to breathe.
    static constexpr std::pair<double, double> kTurn[] = {{0, 0}, {0.4, 200}, {1, 360}};
    // The first 0.4 seconds cover 200 degrees and the other 0.6 cover 160, so the pace drops from
    // 500 to about 267 degrees a second. Ending at 360 matches the start at 0 and hides the seam
    // of the loop.
    w.floatKeys("Keys", kTurn);
    w.close();
    w.close();
    w.close();
}

void arcDial(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 50, 50);
    w.open("TEllipse").name("background").align("alContents");
    fillGradient(w, p.raised);
    stroke(w, p.raisedBorder);
    glow(w, p.glow);
    w.close();
    w.open("TLayout").name("indicator").align("alClient").num("RotationCenter.X", 0.5).num("RotationCenter.Y", 0.5);
    // Side margins of 22 leave 50 - 44 = 6, so the tick is a round dot 6 across. Turning the
    // indicator layout carries it around the dial.
    w.open("TEllipse").name("tick").align("alTop").num("Height", 6).margins(22, 4, 22, 0);
    fillSolid(w, p.accentSolid);
    strokeNone(w);
    w.close();
    w.close();
    w.close();
}

void scrollBar(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 14, 100);
    w.open("TRectangle").name("background").align("alContents");
    fillSolid(w, p.panel);
    strokeNone(w);
    w.close();
    nested(w, "TButton", "topbutton", "scrollbartopbutton");
    w.align("alTop").num("Height", 14).close();
    nested(w, "TButton", "bottombutton", "scrollbarbottombutton");
    w.align("alBottom").num("Height", 14).close();
    nested(w, "TButton", "leftbutton", "scrollbarleftbutton");
    // The side buttons and the horizontal track start hidden and so take no room from the vertical
    // set. In a height of 100 the two visible buttons use 28 and the track's margins 2, which
    // leaves 70.
    w.align("alLeft").num("Width", 14).flag("Visible", false).close();
    nested(w, "TButton", "rightbutton", "scrollbarrightbutton");
    w.align("alRight").num("Width", 14).flag("Visible", false).close();
    nested(w, "TTrack", "vtrack", "scrollbarvtrackstyle");
    // Both tracks fill the same area, so only one of them should be visible at a time; this one is
    // the default.
    w.align("alClient").margins(0, 1, 0, 1).ident("Orientation", "orVertical").close();
    nested(w, "TTrack", "htrack", "scrollbarhtrackstyle");
    w.align("alClient").margins(1, 0, 1, 0).ident("Orientation", "orHorizontal").flag("Visible", false).close();
    w.close();
}

void smallScrollBar(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 8, 100);
    w.open("TRectangle").name("background").align("alContents");
    fillNone(w);
    strokeNone(w);
    w.close();
    nested(w, "TTrack", "vtrack", c.smallVTrack);
    w.align("alClient").ident("Orientation", "orVertical").close();
    nested(w, "TTrack", "htrack", c.smallHTrack);
    w.align("alClient").ident("Orientation", "orHorizontal").flag("Visible", false).close();
    w.close();
}

void scrollVTrack(Writer& w, const Ctx& c, const Place& at) { trackLook(w, c, at, true, c.vthumb, 14, true); }
void scrollHTrack(Writer& w, const Ctx& c, const Place& at) { trackLook(w, c, at, false, c.hthumb, 14, true); }
void smallVTrack(Writer& w, const Ctx& c, const Place& at) { trackLook(w, c, at, true, c.smallThumb, 8, false); }
void smallHTrack(Writer& w, const Ctx& c, const Place& at) { trackLook(w, c, at, false, c.smallThumb, 8, false); }
// Passes the same arguments as scrollHTrack, so a change to one look usually belongs in the other
// too.
void track(Writer& w, const Ctx& c, const Place& at) { trackLook(w, c, at, false, c.hthumb, 14, true); }

void hThumb(Writer& w, const Ctx& c, const Place& at) { thumbLook(w, c, at, 30, 14, false, 2); }
void vThumb(Writer& w, const Ctx& c, const Place& at) { thumbLook(w, c, at, 14, 30, true, 2); }
void thumb(Writer& w, const Ctx& c, const Place& at) { thumbLook(w, c, at, 14, 30, true, 2); }

void thumbBar(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 8, 30);
    // Margins of 2 leave a bar 8 - 4 = 4 wide, which the radius of 2 rounds fully at the ends.
    w.open("TRectangle").name("background").align("alContents").margins(2, 2, 2, 2).num("Opacity", 0.6);
    fillSolid(w, c.p.mutedText);
    strokeNone(w);
    radius(w, 2);
    // The start value has to equal the resting opacity of 0.6, or the bar would jump when the
    // pointer enters. The inverse trigger takes it back from 1 when the pointer leaves.
    w.open("TFloatAnimation").num("Duration", 0.15).str("PropertyName", "Opacity").num("StartValue", 0.6);
    w.num("StopValue", 1).str("Trigger", "IsMouseOver=true").str("TriggerInverse", "IsMouseOver=false").close();
    w.close();
    w.close();
}

}  // namespace stylegen::shapes
