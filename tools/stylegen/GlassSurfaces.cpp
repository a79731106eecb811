// The glass book's fields, lists, bars, containers, menus and cells.
#include "GlassControls.h"
#include "GlassParts.h"

namespace stylegen::glass {

namespace {

// A sunken pane that turns cyan while focused; the window's edit box also lightens its
// outline on hover.
void fieldPane(Writer& w, bool hover) {
    // Without a hover state one picture is enough, and focus swaps it in place. Both branches
    // close what they open, so callers go straight on to the next part.
    if (!hover) {
        piece(w, "background", "edit.normal");
        swap(w, "edit.normal", "edit.focused", "IsFocused");
        glow(w, kGlow);
        w.close();
        return;
    }
    piece(w, "background", "edit.normal");
    swap(w, "edit.normal", "edit.hover", "IsMouseOver");
    w.close();
    // Hover and focus can hold at once, so each has its own layer: hover changes the pane below,
    // while this one starts at opacity 0 and fades in over it.
    piece(w, "focus", "edit.focused").num("Opacity", 0);
    fadeIn(w, "IsFocused", 0.1);
    glow(w, kGlow);
    w.close();
}

// Writes finished children of the style that is open. The text area fills what the side parts
// leave, less its own margins: in the plain edit box of 100 x 22, margins of 5 and 2 give it 90 x
// 18. The brushes and the font draw nothing; they hold values under part names.
void entryParts(Writer& w, const Ctx& c, double left, double right) {
    w.open("TLayout").name("content").align("alClient").margins(left, 2, right, 2).flag("ClipChildren", true).close();
    w.open("TBrushObject").name("foreground").color("Brush.Color", kText).close();
    w.open("TBrushObject").name("selection").color("Brush.Color", kSelection).close();
    w.open("TFontObject").name("font").str("Font.Family", c.f.font).num("Font.Size", c.f.fontSize).close();
}

// Takes 20 pixels on the right, 18 of width plus 2 of margin. The lookup names the style that
// draws the button, so no picture is written here.
void editButton(Writer& w, std::string_view styleName, std::string_view lookup) {
    w.open("TButton").name(styleName).str("StyleLookup", lookup).align("alRight").num("Width", 18);
    w.margins(0, 2, 2, 2).close();
}

void glassPanel(Writer& w, std::string_view styleName, double top = 0) {
    // Panels are drawn, not stretched from the sheet, so their edges stay one pixel wide
    // at any size.
    w.open("TRectangle").name(styleName).align("alContents").margins(0, top, 0, 0);
    // The top byte is alpha: white at about 18 % (0x2E of 255) thins to 7 % (0x12), so the window
    // shows through.
    fillGradient(w, {{0x2EFFFFFF, 0}, {0x12FFFFFF, 1}});
    stroke(w, 0x4DFFFFFF);
    radius(w, 4);
    // The side margins of 5 clear the corner radius of 4 plus the one-pixel outline, which keeps
    // the line on the straight part of the edge.
    w.open("TRectangle").name("highlight").align("alTop").num("Height", 1).margins(5, 1, 5, 0);
    fillSolid(w, 0x40FFFFFF);
    strokeNone(w);
    w.close();
    w.close();
}

void scrollBars(Writer& w, std::string_view className, double thickness, bool visible) {
    w.open(className).name("vscrollbar").align("alRight").num("Width", thickness).ident("Orientation", "orVertical");
    if (!visible) w.flag("Visible", false);
    w.close();
    w.open(className).name("hscrollbar").align("alBottom").num("Height", thickness).ident("Orientation", "orHorizontal");
    if (!visible) w.flag("Visible", false);
    w.close();
}

}  // namespace

void background(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 84, 66);
    piece(w, "tile", "tile", "alContents", "iwTile").close();
    // The sheen across the window, brightest in the middle.
    w.open("TRectangle").name("sheen").align("alContents").flag("HitTest", false);
    // The stops mirror each other around 0.5, with alpha running 0, 10, 50, 10, 0 out of 255. The
    // last argument makes the run horizontal, so the light stands as an upright band.
    fillGradient(w, {{0x00000000, 0}, {0x0A3ABEDA, 0.25}, {0x323ABEDA, 0.5}, {0x0A3ABEDA, 0.75}, {0x00000000, 1}}, true);
    strokeNone(w);
    w.close();
    w.close();
}

void panel(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 120, 80);
    glassPanel(w, "background");
    w.close();
}

void groupBox(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 120, 105);
    // The panel starts at 18, one pixel below the 17-pixel caption, so the text stands above the
    // pane and not on it.
    glassPanel(w, "background", 18);
    w.open("TText").name("text").align("alTop").num("Height", 17).margins(4, 0, 4, 0).color("Color", kText);
    w.str("Font.Family", c.f.font).num("Font.Size", c.f.fontSize).ident("HorzTextAlign", "taLeading");
    w.ident("VertTextAlign", "taCenter").flag("WordWrap", false).str("Text", "Group").close();
    w.close();
}

void label(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 120, 17);
    caption(w, c, kText, "taLeading");
    // Ends the caption, which caption() leaves open for effects; the next close ends the style.
    w.close();
    w.close();
}

void edit(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 22);
    fieldPane(w, true);
    entryParts(w, c, 5, 5);
    w.close();
}

void clearingEdit(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 22);
    fieldPane(w, false);
    editButton(w, "clearbutton", "cleareditbutton");
    // Mirrors the clear button on the left. Each takes 20 pixels, so with text margins of 2 the
    // text gets 100 - 20 - 20 - 4 = 56.
    w.open("TButton").name("searchbutton").str("StyleLookup", "searcheditbutton").align("alLeft").num("Width", 18);
    w.margins(2, 2, 0, 2).close();
    entryParts(w, c, 2, 2);
    w.close();
}

void comboEdit(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 22);
    fieldPane(w, false);
    // piece() leaves the part open, so its width, margins and wrap mode can still be set before
    // the close.
    piece(w, "arrow", "arrow.down", "alRight").num("Width", 14).margins(0, 4, 4, 4).ident("WrapMode", "iwCenter");
    w.close();
    // Unaligned and hidden, so its height of 80 takes no room from the text in the 22-pixel field.
    w.open("TListBox").name("listbox").str("StyleLookup", "transparentlistboxstyle").align("alNone");
    w.size(100, 80).flag("Visible", false).close();
    entryParts(w, c, 5, 2);
    w.close();
}

void numberBox(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 22);
    fieldPane(w, false);
    // Margins of 6 above and below leave 22 - 12 = 10, a 10 x 10 box in which the arrows are
    // centred, not stretched.
    piece(w, "arrows", "number.arrows", "alRight").num("Width", 10).margins(0, 6, 6, 6).ident("WrapMode", "iwCenter");
    w.close();
    entryParts(w, c, 5, 2);
    w.close();
}

void spinBox(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 22);
    fieldPane(w, false);
    // The names are built from the word: plus gives the part plusbutton and the picture spin.plus.
    // A new entry needs a picture of that name in the sheet's table.
    for (const char* part : {"plus", "minus"}) {
        w.open("TButton").name(std::string(part) + "button").str("StyleLookup", "transparentcirclebuttonstyle");
        w.align("alRight").num("Width", 18).margins(0, 2, 2, 2);
        // The picture ignores the mouse so that clicks reach the button under it.
        piece(w, "", std::string("spin.") + part, "alCenter").size(14, 14).flag("HitTest", false).close();
        w.close();
    }
    entryParts(w, c, 5, 2);
    w.close();
}

void memo(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 200, 100);
    piece(w, "background", "list").close();
    scrollBars(w, "TScrollBar", 14, true);
    entryParts(w, c, 5, 5);
    w.close();
}

void textCell(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 20);
    // The focused picture is used from the start, with no state to switch it.
    piece(w, "background", "edit.focused").close();
    editButton(w, "ellipsesbutton", "ellipseseditbutton");
    entryParts(w, c, 3, 3);
    w.close();
}

void listBox(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 73);
    piece(w, "background", "list");
    glow(w, kGlow);
    w.close();
    w.open("TScrollBar").name("vscrollbar").align("alRight").num("Width", 12).margins(0, 1, 1, 1);
    w.ident("Orientation", "orVertical").flag("Visible", false).close();
    w.open("TLayout").name("content").align("alClient").margins(1, 1, 1, 1).flag("ClipChildren", true).close();
    w.close();
}

void listBoxItem(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 96, 19);
    // Later parts are drawn over earlier ones: hover lies lowest, then the selection, then the
    // focus rim, with the caption on top so that no fill dims the text.
    overlay(w, "hover", 0x1AFFFFFF, 2, "IsMouseOver");
    piece(w, "selection", "row.selected").num("Opacity", 0);
    fadeIn(w, "IsSelected", 0.1);
    w.close();
    // The row the list's keys work from, while the list has the focus.
    rimOverlay(w, "focus", kGlow, 2, "IsFocused");
    caption(w, c, kText, "taLeading", 4, 4);
    w.close();
    w.close();
}

void colorListBoxItem(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 120, 19);
    piece(w, "selection", "row.selected").num("Opacity", 0);
    fadeIn(w, "IsSelected", 0.1);
    w.close();
    w.open("TRectangle").name("color").align("alLeft").num("Width", 24).margins(4, 3, 0, 3);
    fillSolid(w, 0xFFFFFFFF);
    stroke(w, 0x80000000);
    w.close();
    caption(w, c, kText, "taLeading", 6, 4);
    w.close();
    w.close();
}

void transparentListBox(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 80);
    // An empty layout keeps the part name present but draws nothing, so what lies behind the list
    // shows through.
    w.open("TLayout").name("background").align("alContents").close();
    // Shown by the list only while its rows do not fit.
    w.open("TScrollBar").name("vscrollbar").align("alRight").num("Width", 12);
    w.ident("Orientation", "orVertical").flag("Visible", false).close();
    w.open("TLayout").name("content").align("alClient").flag("ClipChildren", true).close();
    w.close();
}

void comboPopup(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 80);
    piece(w, "background", "popup");
    shadow(w, 3, 0.5, 0.7);
    w.close();
    // One pixel of margin keeps the rows off the frame's edge, 98 x 78 at natural size.
    w.open("TLayout").name("content").align("alClient").margins(1, 1, 1, 1).close();
    w.close();
}

void trackBar(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 24);
    w.open("TStyleTag").name("FixedHeight").close();
    w.open("TStyleTag").name("ThumbSize").integer("Tag", 24).close();
    piece(w, "track", "track", "alVertCenter").num("Height", 6).margins(6, 0, 6, 0).close();
    // Placed by position, not by alignment, so that it can move along the track. The top of 4
    // centres it: (24 - 16) / 2.
    w.open("TLayout").name("thumb").align("alNone").at(0, 4).size(14, 16);
    pressable(w, "thumb.normal", "thumb.hover", "thumb.pressed");
    // pressable() leaves the face open, so the glow goes on the face. The three closes end the
    // face, the thumb and the style.
    glow(w, kGlow);
    w.close();
    w.close();
    w.close();
}

void progressBar(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 20);
    piece(w, "track", "progress.track", "alVertCenter").num("Height", 8);
    // Nested in the track, so left alignment starts it at the track's edge and gives it the
    // track's height of 8.
    piece(w, "indicator", "progress.fill", "alLeft").num("Width", 40).close();
    w.close();
    w.close();
}

void aniIndicator(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 24, 24);
    piece(w, "indicator", "spinner").num("RotationCenter.X", 0.5).num("RotationCenter.Y", 0.5);
    // One turn a second. 360 degrees looks the same as 0, so the loop restarts without a jump.
    w.open("TFloatAnimation").num("Duration", 1).str("PropertyName", "RotationAngle").num("StartValue", 0);
    w.num("StopValue", 360).flag("Loop", true).str("Trigger", "IsVisible=true").str("TriggerInverse", "IsVisible=false");
    w.close();
    w.close();
    w.close();
}

void arcDial(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 50, 50);
    // Turns about its middle like the activity ring, but no animation is written: the angle has to
    // come from outside the style.
    piece(w, "indicator", "dial").num("RotationCenter.X", 0.5).num("RotationCenter.Y", 0.5);
    glow(w, kGlow);
    w.close();
    w.close();
}

}  // namespace stylegen::glass
