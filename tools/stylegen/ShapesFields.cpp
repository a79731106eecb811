// Fields and lists: sunken surfaces in the field colour, a rim in the accent on hover, the
// glow while focused, rows that light up under the pointer and take the accent when chosen.
#include "Shapes.h"
#include "ShapesParts.h"

namespace stylegen::shapes {

void edit(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 22);
    // field() leaves the background open for further effects, and the next close ends it. Without
    // that close the text parts would become children of the background and not of the style.
    field(w, c, c.f.radius);
    w.close();
    entryParts(w, c, 5, 5);
    w.close();
}

namespace {

// A small flat button inside a field, carrying a glyph.
void fieldButton(Writer& w, const Ctx& c, std::string_view styleName, std::string_view glyphData, bool filled,
                 std::string_view lookup) {
    nested(w, "TButton", styleName, lookup);
    // Takes 18 + 2 = 20 pixels on the right. In a 22-pixel field the button is 18 high, and the
    // glyph's margins of 5 leave it 8 x 8, so its own width and height are passed as 0.
    w.align("alRight").num("Width", 18).margins(0, 2, 2, 2);
    glyph(w, "", glyphData, c.p.mutedText, c.f, "alClient", 0, 0, filled);
    // The glyph ignores the mouse so that clicks reach the button.
    w.margins(5, 5, 5, 5).flag("HitTest", false);
    w.close();
    w.close();
}

}  // namespace

void clearingEdit(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 22);
    field(w, c, c.f.radius);
    w.close();
    fieldButton(w, c, "clearbutton", glyphs::kCross, false, "transparentcirclebuttonstyle");
    entryParts(w, c, 5, 2);
    w.close();
}

void comboEdit(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 22);
    field(w, c, c.f.radius);
    w.close();
    // The outline and the filled flag follow one setting and must change together: kDownFilled is
    // a closed triangle for filling, kDown an open line for a stroke.
    fieldButton(w, c, "dropdownbutton", c.f.filledGlyphs ? glyphs::kDownFilled : glyphs::kDown, c.f.filledGlyphs,
                "transparentcirclebuttonstyle");
    // The list the drop-down shows, laid over the pop-up's own frame.
    nested(w, "TListBox", "listbox", "transparentlistboxstyle");
    w.align("alNone").size(100, 80).flag("Visible", false).close();
    entryParts(w, c, 5, 2);
    w.close();
}

void numberBox(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 22);
    field(w, c, c.f.radius);
    w.close();
    // The arrows show that the value can be dragged or stepped.
    glyph(w, "arrows", "M 2 4 L 5 1 L 8 4 M 2 6 L 5 9 L 8 6", c.p.mutedText, c.f, "alRight", 10, 0, false);
    // The height passed above is 0 because right alignment sets it from these margins: 22 - 5 - 5
    // = 12.
    w.margins(0, 5, 6, 5);
    w.close();
    entryParts(w, c, 5, 2);
    w.close();
}

void spinBox(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 22);
    field(w, c, c.f.radius);
    w.close();
    fieldButton(w, c, "plusbutton", glyphs::kPlus, false, "transparentcirclebuttonstyle");
    fieldButton(w, c, "minusbutton", glyphs::kMinus, false, "transparentcirclebuttonstyle");
    // The two buttons take 40 pixels, so the text gets 100 - 40 - 5 - 2 = 53.
    entryParts(w, c, 5, 2);
    w.close();
}

void memo(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 200, 100);
    field(w, c, c.f.radius);
    w.close();
    // An empty lookup names no look, so the bar wears the one of its class.
    nested(w, "TScrollBar", "vscrollbar", "");
    // The bottom margin of 15 is the horizontal bar's height of 14 plus its margin of 1. If that
    // bar changes, this number has to follow.
    w.align("alRight").num("Width", 14).margins(0, 1, 1, 15).ident("Orientation", "orVertical").close();
    nested(w, "TScrollBar", "hscrollbar", "");
    w.align("alBottom").num("Height", 14).margins(1, 0, 1, 1).ident("Orientation", "orHorizontal").close();
    entryParts(w, c, 5, 5);
    w.close();
}

void textCell(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 20);
    // The accent border and the glow are written with no hover or focus layer, so the cell looks
    // active as soon as it appears. No radius is set, which leaves the corners square.
    w.open("TRectangle").name("background").align("alContents");
    fillSolid(w, c.p.field);
    stroke(w, c.p.accentBorder);
    glow(w, c.p.glow);
    w.close();
    entryParts(w, c, 3, 3);
    w.close();
}

void listBox(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 73);
    // The false drops only the hover rim; the focus glow keeps its default of true.
    field(w, c, c.f.radius, false);
    w.close();
    // Shown by the list only while its rows do not fit.
    nested(w, "TScrollBar", "vscrollbar", "");
    w.align("alRight").num("Width", 12).margins(0, 1, 1, 1).ident("Orientation", "orVertical").flag("Visible", false);
    w.close();
    w.open("TLayout").name("content").align("alClient").margins(1, 1, 1, 1).flag("ClipChildren", true).close();
    w.close();
}

void listBoxItem(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 96, 19);
    // Later parts are drawn over earlier ones, so the selection covers the hover tint and the
    // caption stays on top. A radius of 0 lets neighbouring rows meet without notches.
    overlay(w, "hover", p.hover, 0, "IsMouseOver");
    overlay(w, "selection", p.selection, 0, "IsSelected");
    // The row the list's keys work from, while the list has the focus.
    rimOverlay(w, "focus", p.glow, 0, "IsFocused");
    caption(w, c, p.text, "taLeading", 4, 4);
    // On the selection the caption brightens to full white.
    colorOn(w, "Color", p.text, 0xFFFFFFFF, "IsSelected", 0.12);
    w.close();
    w.close();
}

void colorListBoxItem(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 120, 19);
    overlay(w, "hover", p.hover, 0, "IsMouseOver");
    overlay(w, "selection", p.selection, 0, "IsSelected");
    w.open("TRectangle").name("color").align("alLeft").num("Width", 24).margins(4, 3, 0, 3);
    fillSolid(w, 0xFFFFFFFF);
    stroke(w, 0x80000000);
    w.close();
    caption(w, c, p.text, "taLeading", 6, 4);
    w.close();
    w.close();
}

// Nothing here depends on the palette or the family; c is taken to match the signature of the
// other looks. The empty background keeps the part name but draws nothing.
void transparentListBox(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 80);
    w.open("TLayout").name("background").align("alContents").close();
    nested(w, "TScrollBar", "vscrollbar", "");
    w.align("alRight").num("Width", 12).ident("Orientation", "orVertical").flag("Visible", false).close();
    w.open("TLayout").name("content").align("alClient").flag("ClipChildren", true).close();
    (void)c;
    w.close();
}

void comboPopup(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 100, 80);
    w.open("TRectangle").name("background").align("alContents");
    fillSolid(w, p.panel);
    stroke(w, p.panelBorder);
    radius(w, c.f.radius);
    // The list floats over the window.
    shadow(w, 3, 0.5, 0.6);
    w.close();
    w.open("TLayout").name("content").align("alClient").margins(1, 1, 1, 1).close();
    w.close();
}

void treeView(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 120);
    field(w, c, c.f.radius, false);
    w.close();
    nested(w, "TScrollBar", "vscrollbar", "");
    // The 13 follows the same sum as in the memo: the horizontal bar's 12 plus its margin of 1.
    w.align("alRight").num("Width", 12).margins(0, 1, 1, 13).ident("Orientation", "orVertical").flag("Visible", false);
    w.close();
    nested(w, "TScrollBar", "hscrollbar", "");
    w.align("alBottom").num("Height", 12).margins(1, 0, 1, 1).ident("Orientation", "orHorizontal").flag("Visible", false);
    w.close();
    w.open("TLayout").name("content").align("alClient").margins(1, 1, 1, 1).flag("ClipChildren", true).close();
    w.close();
}

void treeViewItem(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 120, 19);
    overlay(w, "hover", p.hover, 0, "IsMouseOver");
    overlay(w, "selection", p.selection, 0, "IsSelected");
    nested(w, "TExpanderButton", "button", "treeviewexpanderbuttonstyle");
    w.align("alLeft").num("Width", 16).close();
    // Written hidden, and an aligned control takes no room while hidden, so the caption moves over
    // only for rows that show a check box.
    nested(w, "TCheckBox", "check", "");
    w.align("alLeft").num("Width", 18).flag("Visible", false).close();
    caption(w, c, p.text, "taLeading", 2, 4);
    w.close();
    w.close();
}

void grid(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 240, 160);
    field(w, c, 0, false);
    w.close();
    // Column headings take the library's own header look.
    nested(w, "THeader", "header", "");
    w.align("alTop").num("Height", 22).margins(1, 1, 1, 0).close();
    nested(w, "TScrollBar", "vscrollbar", "");
    w.align("alRight").num("Width", 12).margins(0, 0, 1, 13).ident("Orientation", "orVertical").close();
    nested(w, "TScrollBar", "hscrollbar", "");
    w.align("alBottom").num("Height", 12).margins(1, 0, 1, 1).ident("Orientation", "orHorizontal").close();
    w.open("TLayout").name("content").align("alClient").margins(1, 0, 0, 0).flag("ClipChildren", true).close();
    // A brush object draws nothing itself. It stores a colour under a part name, here for the
    // lines and further down for the selection.
    w.open("TBrushObject").name("linefill").color("Brush.Color", p.fieldBorder).close();
    // Unaligned, so it can be placed over a cell; 60 x 20 is just its size in the style. It has no
    // fill, which keeps the cell's text readable under the rim.
    w.open("TRectangle").name("focus").align("alNone").size(60, 20).num("Opacity", 0);
    fillNone(w);
    stroke(w, p.glow);
    fadeIn(w, "IsFocused");
    w.close();
    w.open("TBrushObject").name("selection").color("Brush.Color", p.selection).close();
    w.close();
}

void imageControl(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 100);
    field(w, c, c.f.radius, false);
    w.close();
    // iwFit scales the picture to the area but keeps its proportions. The margins leave 100 - 4 -
    // 4 = 92 pixels each way.
    w.open("TImage").name("image").align("alClient").margins(4, 4, 4, 4).ident("WrapMode", "iwFit").close();
    w.close();
}

}  // namespace stylegen::shapes
