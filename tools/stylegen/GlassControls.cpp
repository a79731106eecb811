// The glass book's pressable and checkable controls.
#include "GlassControls.h"

#include "GlassParts.h"

namespace stylegen::glass {

// Several helpers here leave their object open so that effects can be nested in it: beginStyle,
// pressable, piece and caption each need a matching close, while glow, swap, fadeIn, colorOn and
// overlay close what they open. So the first close ends the background, the next the caption and
// the last the style itself. One close too few would nest the following style inside this one.
void button(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 39);
    pressable(w, "button.normal", "button.hover", "button.pressed");
    // Written before the pane is closed, so the focus glow belongs to the background and not to
    // the caption.
    glow(w, kGlow);
    w.close();
    caption(w, c, kText, "taCenter", 4, 4);
    w.close();
    w.close();
}

// Unlike the push button it has no focus glow. The caption stays open after caption() so that the
// size and the press animation land on the text object.
void speedButton(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 25);
    pressable(w, "speed.normal", "speed.hover", "speed.pressed");
    w.close();
    caption(w, c, kText, "taCenter", 4, 4);
    // Tool-bar captions a size smaller, so "SpeedButton1" clears the edges of an 80 px button.
    w.num("Font.Size", c.f.fontSize - 1);
    // Held down, the caption lights up in the book's cyan, as on the labelled speed button.
    colorOn(w, "Color", kText, kGlow, "IsPressed", 0.1);
    w.close();
    w.close();
}

void buttonLabel(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 22);
    caption(w, c, kText, "taCenter", 4, 4);
    // No trigger is passed, so the shadow is permanent: 1 pixel below the text at 60% opacity,
    // which keeps white letters readable without a pane behind them.
    shadow(w, 1, 0.1, 0.6);
    w.close();
    w.close();
}

// With no pane to change picture, the caption's colour is the one sign of a press.
void speedButtonLabel(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 25);
    caption(w, c, kText, "taCenter", 4, 4);
    colorOn(w, "Color", kText, kGlow, "IsPressed", 0.1);
    w.close();
    w.close();
}

void cornerButton(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 22);
    piece(w, "background", "cornerbutton");
    glow(w, kGlow);
    w.close();
    // The overlay is a sibling written between the picture and the caption, so it tints the
    // picture but not the text. The picture has no hover variant of its own.
    overlay(w, "hover", 0x1AFFFFFF, 4, "IsMouseOver");
    caption(w, c, kText, "taCenter", 6, 6);
    w.close();
    w.close();
}

void colorButton(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 40, 22);
    piece(w, "background", "colorbutton");
    glow(w, kGlow);
    w.close();
    // The swatch is inset 5 on each side, so at the natural 40 x 22 it covers 30 x 12 and leaves
    // the button's rim visible around it. White is only its starting fill.
    w.open("TRectangle").name("color").align("alClient").margins(5, 5, 5, 5);
    fillSolid(w, 0xFFFFFFFF);
    stroke(w, 0x80000000);
    w.close();
    (void)c;
    w.close();
}

void transparentCircleButton(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 22, 22);
    // Opacity 0 is the resting state and has to be written here: the animation sets opacity only
    // once its trigger fires, so without it the circle would show before the pointer ever came
    // near.
    piece(w, "hover", "circle.hover").num("Opacity", 0);
    fadeIn(w, "IsMouseOver");
    w.close();
    caption(w, c, kText, "taCenter");
    w.close();
    w.close();
}

namespace {

// Shared body of the check box and the radio button, which differ in their three sprite names
// alone. A 20 pixel column on the left holds the mark, and the caption fills the rest.
void markControl(Writer& w, const Ctx& c, const Place& at, const char* normal, const char* hover,
                 const char* checked) {
    beginStyle(w, "TLayout", at, 120, 19);
    // Both 16 x 16 pictures are centred in this column, so they coincide exactly and the checked
    // one covers the box. The column closes after the second picture, before the caption begins.
    w.open("TLayout").align("alLeft").num("Width", 20);
    piece(w, "background", normal, "alCenter").size(16, 16);
    // The sprite switched from must be the one the piece was opened with; otherwise the box would
    // change its look after the first hover and not return to it.
    swap(w, normal, hover, "IsMouseOver");
    w.close();
    // The checked piece lies over the box and shows while checked, hovered or not.
    piece(w, "checkmark", checked, "alCenter").size(16, 16).num("Opacity", 0);
    fadeIn(w, "IsChecked", 0.1);
    glow(w, kGlow);
    w.close();
    w.close();
    caption(w, c, kText, "taLeading", 4, 4);
    w.close();
    w.close();
}

}  // namespace

void checkBox(Writer& w, const Ctx& c, const Place& at) {
    markControl(w, c, at, "check.normal", "check.hover", "check.checked");
}
void radioButton(Writer& w, const Ctx& c, const Place& at) {
    markControl(w, c, at, "radio.normal", "radio.hover", "radio.checked");
}

void switchTrack(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 44, 22);
    piece(w, "background", "switch.off");
    swap(w, "switch.off", "switch.on", "IsChecked");
    glow(w, kGlow);
    w.close();
    // The thumb has no alignment because the animation below moves its Position.X, which an
    // aligned control would have overridden by layout. Position 2 centres its 18 pixels in the
    // height of 22.
    w.open("TThumb").name("thumb").str("StyleLookup", "switchthumbstyle").align("alNone").at(2, 2).size(18, 18);
    w.open("TFloatAnimation").num("Duration", 0.2).str("PropertyName", "Position.X").num("StartValue", 2);
    // The travel follows from the sizes: 44 wide less the 18 pixel thumb less a gap of 2 gives 24,
    // the same gap as at the left end. Change the track or thumb width and this number must change
    // too.
    w.num("StopValue", 24).str("Trigger", "IsChecked=true").str("TriggerInverse", "IsChecked=false").close();
    w.close();
    (void)c;
    w.close();
}

void switchThumb(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 18, 18);
    piece(w, "background", "switch.thumb");
    w.close();
    (void)c;
    w.close();
}

// One picture serves both states: it turns a quarter circle about its centre when expanded and
// back when collapsed. The glow is nested in the turning piece, so it follows the rotation.
void expanderButton(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 18, 18);
    piece(w, "button", "expander.button").num("RotationCenter.X", 0.5).num("RotationCenter.Y", 0.5);
    w.open("TFloatAnimation").num("Duration", 0.15).str("PropertyName", "RotationAngle").num("StartValue", 0);
    w.num("StopValue", 90).str("Trigger", "IsExpanded=true").str("TriggerInverse", "IsExpanded=false").close();
    glow(w, kGlow);
    w.close();
    (void)c;
    w.close();
}

// The same turn as the expander button, slightly smaller and quicker, and without a focus glow.
void treeViewExpanderButton(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 16, 16);
    piece(w, "button", "tree.expander").num("RotationCenter.X", 0.5).num("RotationCenter.Y", 0.5);
    w.open("TFloatAnimation").num("Duration", 0.12).str("PropertyName", "RotationAngle").num("StartValue", 0);
    w.num("StopValue", 90).str("Trigger", "IsExpanded=true").str("TriggerInverse", "IsExpanded=false").close();
    w.close();
    (void)c;
    w.close();
}

namespace {

// Shared body of the four scroll arrows; only the glyph sprite differs. It takes no context
// because it writes no text.
void scrollButton(Writer& w, const Place& at, const char* arrow) {
    beginStyle(w, "TLayout", at, 14, 14);
    w.open("TRectangle").name("background").align("alContents");
    fillSolid(w, 0x00FFFFFF);
    strokeNone(w);
    radius(w, 2);
    // Both ends are white and differ in alpha alone, from 0 to 0x26 (about 15%), so the fade
    // passes through no grey. The first colour repeats the resting fill above.
    colorOn(w, "Fill.Color", 0x00FFFFFF, 0x26FFFFFF, "IsMouseOver", 0.1);
    w.close();
    piece(w, "glyph", arrow, "alCenter").size(14, 14);
    w.close();
    w.close();
}

}  // namespace

void scrollTopButton(Writer& w, const Ctx&, const Place& at) { scrollButton(w, at, "arrow.up"); }
void scrollBottomButton(Writer& w, const Ctx&, const Place& at) { scrollButton(w, at, "arrow.down"); }
void scrollLeftButton(Writer& w, const Ctx&, const Place& at) { scrollButton(w, at, "arrow.left"); }
void scrollRightButton(Writer& w, const Ctx&, const Place& at) { scrollButton(w, at, "arrow.right"); }

namespace {

// A glyph button inside an edit box.
void editButton(Writer& w, const Place& at, const char* glyphPiece) {
    // This writes the look of such a button. The function of the same name in GlassSurfaces.cpp
    // instead places a button that refers to a look by key; both are file-local, so they don't
    // clash.
    beginStyle(w, "TLayout", at, 18, 18);
    w.open("TCircle").name("hover").align("alContents").num("Opacity", 0);
    // The fill is already faint, about 15% white, and the fade to full opacity keeps it so: the
    // circle never gets stronger than this alpha.
    fillSolid(w, 0x26FFFFFF);
    strokeNone(w);
    fadeIn(w, "IsMouseOver");
    w.close();
    piece(w, "glyph", glyphPiece, "alCenter").size(14, 14);
    w.close();
    w.close();
}

}  // namespace

void clearEditButton(Writer& w, const Ctx&, const Place& at) { editButton(w, at, "edit.clear"); }
void ellipsesEditButton(Writer& w, const Ctx&, const Place& at) { editButton(w, at, "edit.ellipses"); }
void passwordEditButton(Writer& w, const Ctx&, const Place& at) { editButton(w, at, "edit.password"); }
void searchEditButton(Writer& w, const Ctx&, const Place& at) { editButton(w, at, "edit.search"); }

void headerItem(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 22);
    piece(w, "background", "header");
    w.close();
    // Radius 0 writes no corner radius at all, so the tint stays square and meets the neighbouring
    // header items without gaps.
    overlay(w, "hover", 0x14FFFFFF, 0, "IsMouseOver");
    caption(w, c, kText, "taLeading", 6, 14);
    w.close();
    // The mark always points down and starts hidden; it appears when the item is selected.
    piece(w, "sortmark", "arrow.down", "alRight").num("Width", 14).num("Opacity", 0);
    fadeIn(w, "IsSelected");
    w.close();
    w.close();
}

void tabItem(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 80, 24);
    piece(w, "background", "tab.normal");
    // An instant change of picture, not a fade, so the tab is never seen half selected.
    swap(w, "tab.normal", "tab.selected", "IsSelected");
    glow(w, kGlow);
    w.close();
    caption(w, c, kText, "taCenter", 6, 6);
    w.close();
    w.close();
}

// Wears the same three combo pieces as popupBox, so a change to those sprites shows in both. The
// arrow and the left-aligned caption set this one apart.
void dropDownBox(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 22);
    pressable(w, "combo.normal", "combo.hover", "combo.pressed");
    glow(w, kGlow);
    w.close();
    piece(w, "arrow", "arrow.down", "alRight").num("Width", 14).margins(0, 4, 4, 4).ident("WrapMode", "iwCenter");
    w.close();
    caption(w, c, kText, "taLeading", 6, 4);
    w.close();
    w.close();
}

void popupBox(Writer& w, const Ctx& c, const Place& at) {
    beginStyle(w, "TLayout", at, 100, 22);
    pressable(w, "combo.normal", "combo.hover", "combo.pressed");
    glow(w, kGlow);
    w.close();
    caption(w, c, kText, "taCenter", 6, 6);
    w.close();
    w.close();
}

}  // namespace stylegen::glass
