// Surfaces, containers, menus and cells: panels a step above the window, bars with a
// hairline towards the content, menus and pop-ups that float with a soft shadow.
#include "Shapes.h"
#include "ShapesParts.h"

namespace stylegen::shapes {

namespace {

// Writes FireMonkey style objects for surfaces, bars, menus, tabs, the calendar and grid cells,
// with colours from the palette and fonts and radii from the context. A public function opens its
// root with beginStyle, adds parts in paint order and closes the root last. Helpers such as
// panelSurface, nested, glyph and caption leave their object open for further properties or
// children, and the caller must close it; hairline, overlay, shadow and fadeIn leave the nesting
// as they found it. One close too many or too few puts what follows under the wrong parent.
void hairline(Writer& w, std::string_view align, Color color) {
    w.open("TRectangle").align(align).num(align == "alTop" || align == "alBottom" ? "Height" : "Width", 1);
    fillSolid(w, color);
    strokeNone(w);
    w.close();
}

// Leaves the rectangle open, so the caller can still add a shadow or a rim as its child and then
// has to close it. The top value pushes the frame down and leaves a strip above it for a heading
// or a row of tabs.
void panelSurface(Writer& w, const Ctx& c, std::string_view styleName, double r, double top = 0) {
    const Palette& p = c.p;
    w.open("TRectangle").name(styleName).align("alContents").margins(0, top, 0, 0);
    fillSolid(w, p.panel);
    stroke(w, p.panelBorder);
    radius(w, r);
    // A highlight colour of zero means the palette has none, and the line is left out altogether.
    if (p.highlight) {
        // Side margins of r + 1 keep the line clear of the rounded corners, and the top margin of
        // 1 puts it just inside the border. With r = 4 it starts 5 from the left edge and ends 5
        // from the right.
        w.open("TRectangle").name("highlight").align("alTop").num("Height", 1).margins(r + 1, 1, r + 1, 0);
        fillSolid(w, p.highlight);
        strokeNone(w);
        w.close();
    }
}

}  // namespace

void background(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TRectangle", at, 50, 50);
    fillSolid(w, c.p.window);
    strokeNone(w);
    w.close();
}

void panel(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 120, 80);
    panelSurface(w, c, "background", c.f.panelRadius);
    // Ends the rectangle that panelSurface left open; the close after it ends the root.
    w.close();
    w.close();
}

void groupBox(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 120, 105);
    // The frame starts below the heading, so no line runs through the caption.
    panelSurface(w, c, "background", c.f.panelRadius, 18);
    w.close();
    // The heading takes 17 of the 18 by which the frame was pushed down, so one unit stays free
    // between them. The two numbers have to change together.
    w.open("TText").name("text").align("alTop").num("Height", 17).margins(4, 0, 4, 0).color("Color", p.text);
    w.str("Font.Family", c.f.font).num("Font.Size", c.f.fontSize).ident("HorzTextAlign", "taLeading");
    w.ident("VertTextAlign", "taCenter").flag("WordWrap", false).str("Text", "Group").close();
    w.close();
}

void statusBar(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 640, 22);
    w.open("TRectangle").name("background").align("alContents");
    fillSolid(w, p.barFill);
    strokeNone(w);
    // Drawn as a child of the background, so the line lies over the fill and follows the bar's
    // width.
    hairline(w, "alTop", p.barLine);
    w.close();
    nested(w, "TSizeGrip", "sizegrip", "");
    // In a bar 22 high, margins of 8 and 2 leave 12, which with the width of 12 gives the 12 by 12
    // that sizeGrip is drawn for.
    w.align("alRight").num("Width", 12).margins(0, 8, 2, 2).close();
    w.close();
}

void sizeGrip(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 12, 12);
    // Three diagonal rows of dots, one pixel square each so they stay sharp.
    w.open("TPath").name("grip").align("alClient").ident("WrapMode", "pwOriginal");
    fillSolid(w, c.p.grip);
    strokeNone(w);
    // The squares sit on a pitch of 4, at 1, 5 and 9, and end at 11 within the 12 by 12 root. With
    // pwOriginal the path is not stretched, so these coordinates are also the drawn size.
    w.str("Data.Data",
          "M 9 1 L 11 1 L 11 3 L 9 3 Z M 5 5 L 7 5 L 7 7 L 5 7 Z M 9 5 L 11 5 L 11 7 L 9 7 Z "
          "M 1 9 L 3 9 L 3 11 L 1 11 Z M 5 9 L 7 9 L 7 11 L 5 11 Z M 9 9 L 11 9 L 11 11 L 9 11 Z");
    w.close();
    w.close();
}

void toolBar(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 200, 40);
    w.open("TRectangle").name("background").align("alContents");
    fillGradient(w, p.raised);
    strokeNone(w);
    hairline(w, "alBottom", p.barLine);
    w.close();
    w.close();
}

void menuBar(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 200, 24);
    w.open("TRectangle").name("background").align("alContents");
    fillSolid(w, p.barFill);
    strokeNone(w);
    hairline(w, "alBottom", p.barLine);
    w.close();
    // A sibling written after the background, so whatever is placed in it is drawn above the bar.
    w.open("TLayout").name("content").align("alClient").close();
    w.close();
}

void menuItem(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 160, 22);
    // Fully transparent at rest; the fade on IsSelected is what brings it into view. It comes
    // first so that the glyphs and texts are drawn over it.
    w.open("TRectangle").name("selection").align("alContents").margins(2, 0, 2, 0).num("Opacity", 0);
    fillSolid(w, p.selection);
    strokeNone(w);
    radius(w, c.f.smallRadius);
    fadeIn(w, "IsSelected", 0.08);
    w.close();
    w.open("TLayout").name("glyph").align("alLeft").num("Width", 22);
    // Both sizes are 0 because alClient sets them. The margins of 6 below leave a 10 by 10 area
    // for the mark in a column 22 wide and 22 high.
    glyph(w, "checkmark", glyphs::kCheck, p.text, c.f, "alClient", 0, 0, false);
    w.margins(6, 6, 6, 6).num("Opacity", 0);
    fadeIn(w, "IsChecked", 0.01);
    w.close();
    w.close();
    // The outline and the last argument follow the same setting and must agree, since one shape is
    // meant to be filled and the other to be drawn as a line.
    glyph(w, "submark", c.f.filledGlyphs ? glyphs::kRightFilled : glyphs::kRight, p.mutedText, c.f, "alRight", 8,
          0, c.f.filledGlyphs);
    // Margins of 7 above and below leave 22 - 14 = 8 for the height, matching the width of 8.
    // While hidden the arrow takes no room, because FireMonkey leaves invisible controls out of
    // alignment.
    w.margins(0, 7, 6, 7).flag("Visible", false);
    w.close();
    w.open("TText").name("shortcut").align("alRight").num("Width", 50).margins(0, 0, 4, 0).color("Color", p.mutedText);
    w.str("Font.Family", c.f.font).num("Font.Size", c.f.fontSize).ident("HorzTextAlign", "taTrailing");
    w.ident("VertTextAlign", "taCenter").flag("WordWrap", false).str("Text", "").close();
    caption(w, c, p.text, "taLeading", 2, 4);
    // Uses the same 0.08 as the fade of the selection, so text and background change together. The
    // first colour repeats the one given to the caption; if they differed, the text would jump
    // when the change starts.
    colorOn(w, "Color", p.text, 0xFFFFFFFF, "IsSelected", 0.08);
    w.close();
    w.close();
}

void menuSeparator(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 8);
    // The left margin of 24 is the glyph column of menuItem, 22, plus the 2 before its caption, so
    // the line starts where the item texts do. The 4 on the right matches the caption as well.
    w.open("TLine").name("line").align("alVertCenter").num("Height", 1).margins(24, 0, 4, 0).ident("LineType", "ltTop");
    stroke(w, c.p.panelBorder);
    w.close();
    w.close();
}

void menuView(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 120);
    panelSurface(w, c, "background", c.f.radius);
    // Added before the close, so the shadow belongs to the background and not to the menu's
    // content.
    shadow(w, 3, 0.5, 0.6);
    w.close();
    w.open("TLayout").name("content").align("alClient").margins(1, 3, 1, 3).close();
    w.close();
}

void tabControl(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 200, 150);
    panelSurface(w, c, "background", c.f.panelRadius, 24);
    w.close();
    // The strip is 25 high while the frame starts at 24, so the tabs overlap the frame's top edge
    // by one unit and appear joined to the panel.
    w.open("TLayout").name("tabs").align("alTop").num("Height", 25).margins(4, 0, 4, 0).close();
    // Fills what the tab strip leaves: the content starts at 25 + 2 = 27, which is 3 below the top
    // of the frame.
    w.open("TLayout").name("content").align("alClient").margins(2, 2, 2, 2).close();
    w.close();
}

// A tab as a raised shape whose top takes the accent when selected.
void tabItem(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    const double r = c.f.radius;
    beginStyle(w, "TLayout", at, 80, 24);
    // Only the upper corners are rounded, so the lower edge meets the panel squarely.
    w.open("TRectangle").name("background").align("alContents").ident("Corners", "[crTopLeft, crTopRight]");
    fillGradient(w, p.raised);
    stroke(w, p.raisedBorder);
    radius(w, r);
    overlay(w, "hover", p.hover, r, "IsMouseOver");
    // Written after the hover overlay, so once faded in it covers the hover tint. It uses the
    // panel's own fill and border, which makes the chosen tab look like part of the panel.
    w.open("TRectangle").name("selected").align("alContents").num("Opacity", 0).ident("Corners", "[crTopLeft, crTopRight]");
    fillSolid(w, p.panel);
    stroke(w, p.panelBorder);
    radius(w, r);
    // Sits inside the selected part and needs no animation of its own, because a child takes on
    // its parent's opacity in FireMonkey.
    w.open("TRectangle").name("marker").align("alTop").num("Height", 3).ident("Corners", "[crTopLeft, crTopRight]");
    fillGradient(w, p.accent);
    strokeNone(w);
    radius(w, r);
    w.close();
    fadeIn(w, "IsSelected", 0.12);
    w.close();
    glow(w, p.glow);
    w.close();
    caption(w, c, p.text, "taCenter", 6, 6);
    w.close();
    w.close();
}

// A flat tab on the panel, underlined in the accent when selected.
void tabItemUnderlined(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 80, 24);
    w.open("TRectangle").name("background").align("alContents");
    fillNone(w);
    strokeNone(w);
    overlay(w, "hover", p.hover, 0, "IsMouseOver");
    w.open("TRectangle").name("marker").align("alBottom").num("Height", 2).margins(4, 0, 4, 0).num("Opacity", 0);
    fillGradient(w, p.accent, true);
    strokeNone(w);
    fadeIn(w, "IsSelected", 0.12);
    w.close();
    glow(w, p.glow);
    w.close();
    caption(w, c, p.mutedText, "taCenter", 6, 6);
    colorOn(w, "Color", p.mutedText, p.text, "IsSelected", 0.12);
    w.close();
    w.close();
}

void expander(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 160, 120);
    panelSurface(w, c, "background", c.f.panelRadius);
    w.close();
    w.open("TLayout").name("header").align("alTop").num("Height", 24);
    // Rounded only at the top and with the panel's own radius, so the header follows the corners
    // of the surface behind it and ends straight above the content.
    w.open("TRectangle").align("alContents").ident("Corners", "[crTopLeft, crTopRight]");
    fillGradient(w, p.raised);
    stroke(w, p.raisedBorder);
    radius(w, c.f.panelRadius);
    w.close();
    nested(w, "TExpanderButton", "button", "");
    // Margins of 3 above and below leave 24 - 6 = 18, so the button is as high as it is wide.
    w.align("alLeft").num("Width", 18).margins(4, 3, 0, 3).close();
    nested(w, "TCheckBox", "checkbox", c.expanderCheck);
    w.align("alLeft").num("Width", 18).margins(4, 2, 0, 2).close();
    caption(w, c, p.text, "taLeading", 4, 4);
    w.close();
    w.close();
    // Clipping keeps child controls from being drawn outside the content area when it is smaller
    // than they are.
    w.open("TLayout").name("content").align("alClient").margins(4, 4, 4, 4).flag("ClipChildren", true).close();
    w.close();
}

void calendar(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 200, 180);
    w.open("TStyleTag").name("FixedSize").close();
    panelSurface(w, c, "background", c.f.panelRadius);
    w.close();
    w.open("TLayout").name("header").align("alTop").num("Height", 26).margins(2, 2, 2, 0);
    nested(w, "TButton", "prior", "transparentcirclebuttonstyle");
    w.align("alLeft").num("Width", 22).close();
    nested(w, "TButton", "next", "transparentcirclebuttonstyle");
    w.align("alRight").num("Width", 22).close();
    nested(w, "TPopupBox", "month", "");
    // Takes the width left between the two arrows: 200 - 4 - 44 = 152, less its own margins of 8,
    // gives 144.
    w.align("alClient").margins(4, 2, 4, 2).close();
    w.close();
    // Seven columns of 27 make 189 and fit in the 192 between the margins, while an eighth would
    // not. The days grid has to keep the same item width and left margin, or the names would no
    // longer stand above their columns.
    w.open("TGridLayout").name("weeks").align("alTop").num("Height", 18).margins(4, 2, 4, 0);
    w.num("ItemWidth", 27).num("ItemHeight", 18).close();
    w.open("TGridLayout").name("days").align("alClient").margins(4, 0, 4, 2);
    w.num("ItemWidth", 27).num("ItemHeight", 20).close();
    nested(w, "TButton", "today", "calendarlabelstyle");
    w.align("alBottom").num("Height", 20).margins(4, 0, 4, 4).close();
    // Has the size of one day cell, 27 by 20, and must change with the item size of the days grid.
    // With alNone no docking moves it, so its position can be set freely.
    w.open("TRectangle").name("selection").align("alNone").size(27, 20).num("Opacity", 0.9);
    fillGradient(w, p.accent);
    strokeNone(w);
    radius(w, c.f.smallRadius);
    w.close();
    w.close();
}

void calendarLabel(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 27, 18);
    overlay(w, "hover", c.p.hover, c.f.smallRadius, "IsMouseOver");
    caption(w, c, c.p.mutedText, "taCenter");
    w.close();
    w.close();
}

void calloutPanel(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 160, 90);
    w.open("TCalloutRectangle").name("background").align("alContents");
    fillSolid(w, p.panel);
    stroke(w, p.panelBorder);
    radius(w, c.f.panelRadius);
    // The pointer is part of the rectangle's own height, so the body starts 11 below the top.
    // These properties must be written before the rectangle is closed.
    w.ident("CalloutPosition", "cpTop").num("CalloutWidth", 23).num("CalloutLength", 11);
    shadow(w, 3, 0.5, 0.6);
    w.close();
    // The top margin of 17 is the pointer's length of 11 plus the same 6 used on the other sides.
    w.open("TLayout").name("content").align("alClient").margins(6, 17, 6, 6).close();
    w.close();
}

void dropTarget(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 120, 80);
    w.open("TRectangle").name("background").align("alContents");
    // An alpha of 0x14, which is 20 of 255, lays about 8 percent white over whatever lies behind.
    fillSolid(w, 0x14FFFFFF);
    stroke(w, p.mutedText);
    w.ident("Stroke.Dash", "sdDash");
    radius(w, c.f.panelRadius);
    // Starts from the same muted colour as the stroke above, so the dashed rim shifts to the
    // accent without a jump while something is dragged over it.
    colorOn(w, "Stroke.Color", p.mutedText, p.accentSolid, "IsDragOver", 0.1);
    w.close();
    // The first stroke is the shaft, the second the arrow head. Docked to the top, the glyph needs
    // only its height of 24; the width argument stays 0.
    glyph(w, "arrow", "M 5 0 L 5 8 M 1 5 L 5 9 L 9 5", p.mutedText, c.f, "alTop", 0, 24, false);
    w.margins(0, 12, 0, 0);
    w.close();
    caption(w, c, p.text, "taCenter", 4, 4, "Drop here");
    w.close();
    w.close();
}

// An older, framed take on the drop area; stays in the book after the first one, which
// lookups find.
void dropTargetFramed(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 120, 80);
    panelSurface(w, c, "background", c.f.panelRadius);
    // Uses the radius of the panel beneath, so the rim follows the same rounded corners.
    rimOverlay(w, "dragover", p.glow, c.f.panelRadius, "IsDragOver");
    w.close();
    caption(w, c, p.mutedText, "taCenter", 4, 4, "Drop files");
    w.close();
    w.close();
}

void splitter(Writer& w, const Ctx& c, const Place& at) {
    const Palette& p = c.p;
    beginStyle(w, "TLayout", at, 6, 60);
    w.open("TRectangle").name("background").align("alContents");
    fillSolid(w, p.panel);
    strokeNone(w);
    overlay(w, "hover", p.hover, 0, "IsMouseOver");
    w.close();
    w.open("TPath").name("grip").align("alCenter").size(2, 14).ident("WrapMode", "pwOriginal");
    fillSolid(w, p.grip);
    strokeNone(w);
    // Three squares of 2 by 2 start at 0, 6 and 12 and end at 14, which fills the 2 by 14 grip
    // exactly.
    w.str("Data.Data", "M 0 0 L 2 0 L 2 2 L 0 2 Z M 0 6 L 2 6 L 2 8 L 0 8 Z M 0 12 L 2 12 L 2 14 L 0 14 Z");
    w.close();
    w.close();
}

void label(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 120, 17);
    caption(w, c, c.p.labelText, "taLeading");
    w.close();
    w.close();
}

void valueLabel(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 60, 17);
    caption(w, c, c.p.mutedText, "taTrailing", 0, 2);
    w.close();
    w.close();
}

void scrollBox(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 120);
    // An empty layout keeps the background part in the tree without painting anything.
    w.open("TLayout").name("background").align("alContents").close();
    nested(w, "TSmallScrollBar", "vscrollbar", "");
    // The bottom margin of 8 equals the height of the horizontal bar, so the two numbers belong
    // together.
    w.align("alRight").num("Width", 8).margins(0, 0, 0, 8).ident("Orientation", "orVertical").close();
    nested(w, "TSmallScrollBar", "hscrollbar", "");
    w.align("alBottom").num("Height", 8).ident("Orientation", "orHorizontal").close();
    w.open("TLayout").name("content").align("alClient").flag("ClipChildren", true).close();
    (void)c;
    w.close();
}

void framedScrollBox(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 120);
    field(w, c, c.f.radius, false);
    w.close();
    nested(w, "TScrollBar", "vscrollbar", "");
    // The 13 at the bottom is the horizontal bar's height of 12 plus its margin of 1 to the frame.
    w.align("alRight").num("Width", 12).margins(0, 1, 1, 13).ident("Orientation", "orVertical").close();
    nested(w, "TScrollBar", "hscrollbar", "");
    w.align("alBottom").num("Height", 12).margins(1, 0, 1, 1).ident("Orientation", "orHorizontal").close();
    w.open("TLayout").name("content").align("alClient").margins(1, 1, 1, 1).flag("ClipChildren", true).close();
    w.close();
}

void checkCell(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 60, 20);
    nested(w, "TCheckBox", "checkbox", "");
    // A width of 18 is just the 14 + 4 column that checkBox reserves for its box, which leaves no
    // room for a caption in the cell.
    w.align("alCenter").size(18, 19).close();
    (void)c;
    w.close();
}

void imageCell(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 60, 20);
    // The iwFit mode scales the picture into the cell and keeps its proportions.
    w.open("TImage").name("image").align("alClient").margins(2, 2, 2, 2).ident("WrapMode", "iwFit").close();
    (void)c;
    w.close();
}

void popupCell(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 20);
    nested(w, "TPopupBox", "popupbox", "");
    w.align("alClient").close();
    (void)c;
    w.close();
}

void progressCell(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 20);
    w.open("TProgressBar").name("progressbar").align("alClient").margins(2, 0, 2, 0).close();
    (void)c;
    w.close();
}

}  // namespace stylegen::shapes
