// The glass book's scroll bars, bars, menus, containers and cells.
#include "GlassControls.h"
#include "GlassParts.h"

namespace stylegen::glass {

namespace {

// Writes the glass book's style objects for scrolling, menus, containers and grid cells as nested
// objects in one Writer. Each public builder takes the same writer, context and place, opens a
// root layout with beginStyle, adds named children and closes the root last. The order of calls is
// the nesting: whatever is written while an object is open lands inside it. piece and caption
// leave their object open, so a builder must close it, after any margins, fades or effects meant
// for it. Styles refer to one another only by StyleLookup names, so a lookup must match the key
// its target is registered under.
void trackLook(Writer& w, const Place& at, bool vertical, const char* groove, std::string_view thumbLookup) {
    beginStyle(w, "TLayout", at, vertical ? 14 : 100, vertical ? 100 : 14);
    piece(w, "background", groove).close();
    w.open("TThumb").name("thumb").str("StyleLookup", thumbLookup).align("alNone");
    w.size(vertical ? 14 : 30, vertical ? 30 : 14).close();
    w.close();
}

// A null hover means the thumb has a single picture and gets no switch. The switch must be written
// before the first close, as it acts on the piece it sits in.
void thumbLook(Writer& w, const Place& at, double width, double height, const char* normal, const char* hover) {
    beginStyle(w, "TLayout", at, width, height);
    piece(w, "background", normal);
    if (hover) swap(w, normal, hover, "IsMouseOver");
    w.close();
    w.close();
}

// Both bars are written even when visible is false, so the control can still find them by name and
// show them. Thickness goes to Width for the bar docked right and to Height for the one docked at
// the bottom; the docking settles the other dimension.
void scrollParts(Writer& w, std::string_view className, double thickness, bool visible) {
    w.open(className).name("vscrollbar").align("alRight").num("Width", thickness).ident("Orientation", "orVertical");
    if (!visible) w.flag("Visible", false);
    w.close();
    w.open(className).name("hscrollbar").align("alBottom").num("Height", thickness).ident("Orientation", "orHorizontal");
    if (!visible) w.flag("Visible", false);
    w.close();
}

// A width of zero or less writes no Width at all, leaving the size to the alignment.
void menuText(Writer& w, const Ctx& c, std::string_view name, std::string_view align, double width, Color color) {
    w.open("TText").name(name).align(align);
    if (width > 0) w.num("Width", width);
    // Clear of the glass frame's bright rim.
    w.margins(0, 0, 6, 0);
    w.color("Color", color).str("Font.Family", c.f.font).num("Font.Size", c.f.fontSize);
    w.ident("HorzTextAlign", "taTrailing").ident("VertTextAlign", "taCenter").flag("WordWrap", false).str("Text", "");
    w.close();
}

}  // namespace

// One style serves both orientations: it carries the parts of a vertical and of a horizontal bar,
// and the horizontal ones start hidden. In the vertical state the two 14-high buttons leave 100 -
// 28 = 72 of the length to vtrack.
void scrollBar(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 14, 100);
    piece(w, "background", "scrollbar").close();
    const struct {
        const char *name, *lookup, *align;
        bool visible;
    } buttons[] = {{"topbutton", "scrollbartopbutton", "alTop", true},
                   {"bottombutton", "scrollbarbottombutton", "alBottom", true},
                   {"leftbutton", "scrollbarleftbutton", "alLeft", false},
                   {"rightbutton", "scrollbarrightbutton", "alRight", false}};
    for (const auto& b : buttons) {
        w.open("TButton").name(b.name).str("StyleLookup", b.lookup).align(b.align);
        // Only the dimension along the bar is set, since docking stretches the other one. The
        // string_view wrappers make this a comparison of text; two plain char pointers would be
        // compared by address.
        w.num(b.align == std::string_view("alTop") || b.align == std::string_view("alBottom") ? "Height" : "Width", 14);
        if (!b.visible) w.flag("Visible", false);
        w.close();
    }
    w.open("TTrack").name("vtrack").str("StyleLookup", "scrollbarvtrackstyle").align("alClient");
    w.ident("Orientation", "orVertical").close();
    w.open("TTrack").name("htrack").str("StyleLookup", "scrollbarhtrackstyle").align("alClient");
    w.ident("Orientation", "orHorizontal").flag("Visible", false).close();
    w.close();
}

// With no buttons, the visible track takes the whole length of the bar.
void smallScrollBar(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 8, 100);
    // The small bar is only a thumb over the content: its tracks have no groove.
    w.open("TTrack").name("vtrack").str("StyleLookup", "scrollbarvtrackstyle").align("alClient");
    w.ident("Orientation", "orVertical").num("Opacity", 0.8).close();
    w.open("TTrack").name("htrack").str("StyleLookup", "scrollbarhtrackstyle").align("alClient");
    w.ident("Orientation", "orHorizontal").num("Opacity", 0.8).flag("Visible", false).close();
    w.close();
}

void scrollVTrack(Writer& w, const Ctx&, const Place& at) { trackLook(w, at, true, "vtrack", "vthumbstyle"); }
void scrollHTrack(Writer& w, const Ctx&, const Place& at) { trackLook(w, at, false, "htrack", "hthumbstyle"); }
// The thumbs' short side, 14, equals the thickness of the tracks above, and the horizontal forms
// swap width and height.
void vThumb(Writer& w, const Ctx&, const Place& at) { thumbLook(w, at, 14, 30, "vthumb.normal", "vthumb.hover"); }
void hThumb(Writer& w, const Ctx&, const Place& at) { thumbLook(w, at, 30, 14, "hthumb.normal", "hthumb.hover"); }
// The bar thumbs are 8 thick, as smallScrollBar is, and pass no hover picture.
void vThumbBar(Writer& w, const Ctx&, const Place& at) { thumbLook(w, at, 8, 30, "vthumbbar", nullptr); }
void hThumbBar(Writer& w, const Ctx&, const Place& at) { thumbLook(w, at, 30, 8, "hthumbbar", nullptr); }

// The 8 given to scrollParts matches the width of smallScrollBar. Content takes what the bars
// leave, 152 by 112 at the design size, and clips its children so that scrolled content can't
// paint over the bars.
void scrollBox(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 120);
    scrollParts(w, "TSmallScrollBar", 8, true);
    w.open("TLayout").name("content").align("alClient").flag("ClipChildren", true).close();
    w.close();
}

void framedScrollBox(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 120);
    piece(w, "background", "list").close();
    scrollParts(w, "TScrollBar", 14, true);
    // The margin of 1 keeps the content off the edge of the list picture behind it: 160 - 14 - 2 =
    // 144 wide and 120 - 14 - 2 = 104 high.
    w.open("TLayout").name("content").align("alClient").margins(1, 1, 1, 1).flag("ClipChildren", true).close();
    w.close();
}

void statusBar(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 640, 22);
    piece(w, "background", "statusbar").close();
    // The margins leave 22 - 8 - 2 = 10 + 2 = 12 of height, so the grip is 12 by 12, the size
    // sizeGrip is drawn for.
    w.open("TSizeGrip").name("sizegrip").align("alRight").num("Width", 12).margins(0, 8, 2, 2).close();
    w.close();
}

void sizeGrip(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 12, 12);
    // iwOriginal keeps the grip picture at its own size instead of stretching it.
    piece(w, "grip", "sizegrip", "alClient", "iwOriginal").close();
    w.close();
}

void toolBar(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 200, 40);
    piece(w, "background", "toolbar").close();
    w.close();
}

// Uses the tool bar's picture, so a change to that sprite alters both. The height of 24 is also
// that of menuBarItem.
void menuBar(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 200, 24);
    piece(w, "background", "toolbar").close();
    w.open("TLayout").name("content").align("alClient").close();
    w.close();
}

void menuBarItem(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 24);
    // Opacity 0 hides the highlight at rest; the fade is written while the piece is still open, so
    // that it drives this piece and not the whole item.
    piece(w, "selection", "menubar.item").margins(0, 3, 0, 3).num("Opacity", 0);
    fadeIn(w, "IsSelected", 0.08);
    w.close();
    caption(w, c, kText, "taCenter", 8, 8);
    w.close();
    w.close();
}

void menuItem(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 22);
    piece(w, "selection", "menuitem.selected").margins(2, 0, 2, 0).num("Opacity", 0);
    fadeIn(w, "IsSelected", 0.08);
    w.close();
    // The check mark is hidden by opacity rather than by Visible, so its 22-wide column stays
    // reserved and the captions of checked and unchecked items line up.
    piece(w, "checkmark", "menu.check", "alLeft", "iwCenter").num("Width", 22).num("Opacity", 0);
    fadeIn(w, "IsChecked", 0.01);
    w.close();
    // Hidden through Visible, unlike the check mark, so the arrow claims its 16 only on items that
    // show it.
    piece(w, "submark", "menu.submenu", "alRight", "iwCenter").num("Width", 16).flag("Visible", false).close();
    menuText(w, c, "shortcut", "alRight", 50, kMuted);
    caption(w, c, kText, "taLeading", 2, 4);
    w.close();
    w.close();
}

void menuSeparator(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 8);
    // The left margin of 24 starts the line past the 22-wide check column of menuItem.
    w.open("TLine").name("line").align("alVertCenter").num("Height", 1).margins(24, 0, 4, 0).ident("LineType", "ltTop");
    stroke(w, 0x40FFFFFF);
    w.close();
    w.close();
}

void menuView(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 120);
    piece(w, "background", "menuview");
    // The shadow has to come before the close, as an effect belongs to the object that holds it.
    shadow(w, 3, 0.5, 0.7);
    w.close();
    w.open("TLayout").name("content").align("alClient").margins(1, 3, 1, 3).close();
    w.close();
}

void tabControl(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 200, 150);
    // Drawn, not stretched, like the panels: the pane spans whatever the pages hold.
    w.open("TRectangle").name("background").align("alContents").margins(0, 24, 0, 0);
    fillGradient(w, {{0x2EFFFFFF, 0}, {0x12FFFFFF, 1}});
    stroke(w, 0x4DFFFFFF);
    radius(w, 4);
    w.close();
    // The tab strip ends at 25 while the pane's top margin is 24, so the two overlap by one pixel
    // and the tabs cover the pane's top border instead of standing apart from it. Change both
    // numbers together.
    w.open("TLayout").name("tabs").align("alTop").num("Height", 25).margins(4, 0, 4, 0).close();
    w.open("TLayout").name("content").align("alClient").margins(2, 2, 2, 2).close();
    w.close();
}

// The same pane as in tabControl, but without a top margin, so it lies behind the header as well
// as the content.
void expander(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 120);
    w.open("TRectangle").name("background").align("alContents");
    fillGradient(w, {{0x2EFFFFFF, 0}, {0x12FFFFFF, 1}});
    stroke(w, 0x4DFFFFFF);
    radius(w, 4);
    w.close();
    w.open("TLayout").name("header").align("alTop").num("Height", 24);
    // An empty style name makes piece write no name, so this picture can't be looked up; it is
    // decoration only.
    piece(w, "", "expander.header").close();
    // Margins of 3 above and below leave 24 - 6 = 18 of height, which makes the button square.
    w.open("TExpanderButton").name("button").align("alLeft").num("Width", 18).margins(4, 3, 0, 3).close();
    w.open("TCheckBox").name("checkbox").align("alLeft").num("Width", 18).margins(4, 2, 0, 2).close();
    caption(w, c, kText, "taLeading", 4, 4);
    w.close();
    w.close();
    w.open("TLayout").name("content").align("alClient").margins(4, 4, 4, 4).flag("ClipChildren", true).close();
    w.close();
}

void treeView(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 120);
    piece(w, "background", "list");
    glow(w, kGlow);
    w.close();
    // The bars start hidden, so until one is shown the content has the full area less its margins,
    // 158 by 118.
    scrollParts(w, "TScrollBar", 12, false);
    w.open("TLayout").name("content").align("alClient").margins(1, 1, 1, 1).flag("ClipChildren", true).close();
    w.close();
}

void treeViewItem(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 120, 19);
    piece(w, "selection", "tree.selected").num("Opacity", 0);
    fadeIn(w, "IsSelected", 0.1);
    w.close();
    // The explicit lookup gives tree nodes their own button look; the expander's button names none
    // and takes its default.
    w.open("TExpanderButton").name("button").str("StyleLookup", "treeviewexpanderbuttonstyle").align("alLeft");
    w.num("Width", 16).close();
    caption(w, c, kText, "taLeading", 2, 4);
    w.close();
    w.close();
}

void grid(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 240, 160);
    piece(w, "background", "list");
    glow(w, kGlow);
    w.close();
    w.open("THeader").name("header").align("alTop").num("Height", 22).margins(1, 1, 1, 0).close();
    scrollParts(w, "TScrollBar", 12, true);
    w.open("TLayout").name("content").align("alClient").margins(1, 0, 0, 0).flag("ClipChildren", true).close();
    // These two brush objects draw nothing themselves. They hold colours under a name for the grid
    // to paint with: white at 0x26, about 15 percent, for linefill, and the half-transparent
    // selection colour.
    w.open("TBrushObject").name("linefill").color("Brush.Color", 0x26FFFFFF).close();
    w.open("TBrushObject").name("selection").color("Brush.Color", kSelection).close();
    w.close();
}

void calendar(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 200, 180);
    w.open("TStyleTag").name("FixedSize").close();
    piece(w, "background", "calendar").close();
    w.open("TLayout").name("header").align("alTop").num("Height", 26).margins(2, 2, 2, 0);
    w.open("TButton").name("prior").str("StyleLookup", "transparentcirclebuttonstyle").align("alLeft").num("Width", 22);
    w.close();
    w.open("TButton").name("next").str("StyleLookup", "transparentcirclebuttonstyle").align("alRight").num("Width", 22);
    w.close();
    // The month box is written to fill what the two arrows leave: 200 - 4 - 44 - 8 = 144 wide.
    w.open("TPopupBox").name("month").align("alClient").margins(4, 2, 4, 2).close();
    w.close();
    // weeks and days must share the item width and side margins, or the day names drift off their
    // columns. Seven items of 27 need 189 of the 192 available, and an eighth would not fit, so
    // each row wraps after seven.
    w.open("TGridLayout").name("weeks").align("alTop").num("Height", 18).margins(4, 2, 4, 0);
    w.num("ItemWidth", 27).num("ItemHeight", 18).close();
    w.open("TGridLayout").name("days").align("alClient").margins(4, 0, 4, 2).num("ItemWidth", 27).num("ItemHeight", 20);
    w.close();
    w.open("TButton").name("today").str("StyleLookup", "calendarlabelstyle").align("alBottom").num("Height", 20);
    w.margins(4, 0, 4, 4).close();
    // The marker has the size of one item of the days grid, 27 by 20, and alNone leaves its
    // position free; change it along with ItemWidth and ItemHeight there.
    piece(w, "selection", "row.selected", "alNone").size(27, 20).close();
    (void)c;
    w.close();
}

void calendarLabel(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 27, 18);
    // overlay closes its own object, unlike piece, so the two closes below belong to the caption
    // and the root.
    overlay(w, "hover", 0x1AFFFFFF, 3, "IsMouseOver");
    caption(w, c, kMuted, "taCenter");
    w.close();
    w.close();
}

void calloutPanel(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 160, 90);
    w.open("TCalloutRectangle").name("background").align("alContents");
    fillSolid(w, 0xE0101A24);
    stroke(w, 0x736BD2EE);
    radius(w, 4);
    w.ident("CalloutPosition", "cpTop").num("CalloutWidth", 23).num("CalloutLength", 11);
    shadow(w, 3, 0.5, 0.7);
    w.close();
    // The top margin of 17 is the callout's length of 11 plus the 6 used on the other sides, so
    // the content stays clear of the pointer.
    w.open("TLayout").name("content").align("alClient").margins(6, 17, 6, 6).close();
    w.close();
}

void dropTarget(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 120, 80);
    piece(w, "background", "droptarget");
    // Sits inside the background piece, so only the picture changes opacity and the caption keeps
    // its strength. The inverse trigger runs it backwards, from 1 to 0.7, when the drag leaves.
    w.open("TFloatAnimation").num("Duration", 0.1).str("PropertyName", "Opacity").num("StartValue", 0.7);
    w.num("StopValue", 1).str("Trigger", "IsDragOver=true").str("TriggerInverse", "IsDragOver=false").close();
    w.close();
    caption(w, c, kText, "taCenter", 4, 4, "Drop here");
    w.close();
    w.close();
}

void splitter(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 6, 60);
    overlay(w, "hover", 0x1AFFFFFF, 0, "IsMouseOver");
    // alCenter places the grip without stretching it, so it needs an explicit size; 6 is the full
    // width of the splitter.
    piece(w, "grip", "splitter", "alCenter").size(6, 16).close();
    w.close();
}

void imageControl(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 100);
    piece(w, "background", "imageframe");
    glow(w, kGlow);
    w.close();
    // iwFit keeps the picture's proportions within the 92 by 92 left inside the frame.
    w.open("TImage").name("image").align("alClient").margins(4, 4, 4, 4).ident("WrapMode", "iwFit").close();
    w.close();
}

void checkCell(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 60, 20);
    w.open("TCheckBox").name("checkbox").align("alCenter").size(18, 19).close();
    w.close();
}

void imageCell(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 60, 20);
    w.open("TImage").name("image").align("alClient").margins(2, 2, 2, 2).ident("WrapMode", "iwFit").close();
    w.close();
}

void popupCell(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 20);
    w.open("TPopupBox").name("popupbox").align("alClient").close();
    w.close();
}

void progressCell(Writer& w, const Ctx&, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 20);
    // The track stays open while the indicator is written, so the indicator is laid out within the
    // track, 80 - 4 = 76 wide, and moves with its margins. Closing the track first would measure
    // the indicator against the whole cell.
    piece(w, "track", "progress.track", "alVertCenter").num("Height", 8).margins(2, 0, 2, 0);
    piece(w, "indicator", "progress.fill", "alLeft").num("Width", 30).close();
    w.close();
    w.close();
}

}  // namespace stylegen::glass
