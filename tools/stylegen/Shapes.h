/*
 * Declares the drawing functions that a book's table pairs with style keys. They share the one
 * signature that Build names, so a loop can call them through a pointer without knowing which look
 * it is writing. What differs between books reaches them through the context, and the key and
 * position through the place, so one function serves several colourings. A new look needs a
 * declaration here, a definition and a row in the table, and then appears in each book that does
 * not leave its key out.
 */
#pragma once
// The looks of the shapes books. Each writes one style object under the given key; the
// family and palette in the context decide how it looks.

#include "Look.h"

namespace stylegen::shapes {

using Build = void (*)(Writer&, const Ctx&, const Place&);

// Buttons.
void button(Writer&, const Ctx&, const Place&);
void speedButton(Writer&, const Ctx&, const Place&);
void transparentButton(Writer&, const Ctx&, const Place&);
void transparentCircleButton(Writer&, const Ctx&, const Place&);
// Held by the Blend and Dark books; the three graphite ones leave its key out.
void circleButton(Writer&, const Ctx&, const Place&);
void cornerButton(Writer&, const Ctx&, const Place&);
void colorButton(Writer&, const Ctx&, const Place&);
void scrollTopButton(Writer&, const Ctx&, const Place&);
void scrollBottomButton(Writer&, const Ctx&, const Place&);
void scrollLeftButton(Writer&, const Ctx&, const Place&);
void scrollRightButton(Writer&, const Ctx&, const Place&);
// Its key is written as "ExpanderButtonStyle" in the Blend book and in lower case in the others.
void expanderButton(Writer&, const Ctx&, const Place&);
void treeViewExpanderButton(Writer&, const Ctx&, const Place&);
void headerItem(Writer&, const Ctx&, const Place&);
void popupBox(Writer&, const Ctx&, const Place&);
// Draws the same box as popupBox, through a shared helper.
void comboBox(Writer&, const Ctx&, const Place&);

// Fields and lists.
void edit(Writer&, const Ctx&, const Place&);
void clearingEdit(Writer&, const Ctx&, const Place&);
void comboEdit(Writer&, const Ctx&, const Place&);
void numberBox(Writer&, const Ctx&, const Place&);
void spinBox(Writer&, const Ctx&, const Place&);
void memo(Writer&, const Ctx&, const Place&);
void textCell(Writer&, const Ctx&, const Place&);
void listBox(Writer&, const Ctx&, const Place&);
void listBoxItem(Writer&, const Ctx&, const Place&);
void colorListBoxItem(Writer&, const Ctx&, const Place&);
void transparentListBox(Writer&, const Ctx&, const Place&);
void comboPopup(Writer&, const Ctx&, const Place&);
void treeView(Writer&, const Ctx&, const Place&);
void treeViewItem(Writer&, const Ctx&, const Place&);
void grid(Writer&, const Ctx&, const Place&);
void imageControl(Writer&, const Ctx&, const Place&);

// Marks, bars and tracks.
void checkBox(Writer&, const Ctx&, const Place&);
// A book without this look must also have an empty expanderCheck in its context, as the Blend book
// does.
void expanderCheckBox(Writer&, const Ctx&, const Place&);
void radioButton(Writer&, const Ctx&, const Place&);
// Track and thumb are left out together, as in the golden book.
void switchTrack(Writer&, const Ctx&, const Place&);
void switchThumb(Writer&, const Ctx&, const Place&);
void trackBar(Writer&, const Ctx&, const Place&);
void progressBar(Writer&, const Ctx&, const Place&);
void aniIndicator(Writer&, const Ctx&, const Place&);
void arcDial(Writer&, const Ctx&, const Place&);
void scrollBar(Writer&, const Ctx&, const Place&);
void smallScrollBar(Writer&, const Ctx&, const Place&);
void scrollVTrack(Writer&, const Ctx&, const Place&);
void scrollHTrack(Writer&, const Ctx&, const Place&);
void smallVTrack(Writer&, const Ctx&, const Place&);
void smallHTrack(Writer&, const Ctx&, const Place&);
void track(Writer&, const Ctx&, const Place&);
// A book holds either this and vThumb or the single thumb, and the thumb keys in its context must
// name the ones it holds.
void hThumb(Writer&, const Ctx&, const Place&);
void vThumb(Writer&, const Ctx&, const Place&);
void thumb(Writer&, const Ctx&, const Place&);
void thumbBar(Writer&, const Ctx&, const Place&);

// Surfaces, containers, menus, cells.
void background(Writer&, const Ctx&, const Place&);
void panel(Writer&, const Ctx&, const Place&);
void groupBox(Writer&, const Ctx&, const Place&);
void statusBar(Writer&, const Ctx&, const Place&);
void sizeGrip(Writer&, const Ctx&, const Place&);
void toolBar(Writer&, const Ctx&, const Place&);
void menuBar(Writer&, const Ctx&, const Place&);
void menuItem(Writer&, const Ctx&, const Place&);
void menuSeparator(Writer&, const Ctx&, const Place&);
void menuView(Writer&, const Ctx&, const Place&);
void tabControl(Writer&, const Ctx&, const Place&);
// An alternative to tabItemUnderlined. Both go under "tabitemstyle", and each book picks one of
// them.
void tabItem(Writer&, const Ctx&, const Place&);
void tabItemUnderlined(Writer&, const Ctx&, const Place&);
void expander(Writer&, const Ctx&, const Place&);
void calendar(Writer&, const Ctx&, const Place&);
void calendarLabel(Writer&, const Ctx&, const Place&);
void calloutPanel(Writer&, const Ctx&, const Place&);
// Shares the key "droptargetstyle" with dropTargetFramed. Where a book holds both, this one has to
// come first.
void dropTarget(Writer&, const Ctx&, const Place&);
void dropTargetFramed(Writer&, const Ctx&, const Place&);
void splitter(Writer&, const Ctx&, const Place&);
void label(Writer&, const Ctx&, const Place&);
void valueLabel(Writer&, const Ctx&, const Place&);
void scrollBox(Writer&, const Ctx&, const Place&);
void framedScrollBox(Writer&, const Ctx&, const Place&);
void checkCell(Writer&, const Ctx&, const Place&);
void imageCell(Writer&, const Ctx&, const Place&);
void popupCell(Writer&, const Ctx&, const Place&);
void progressCell(Writer&, const Ctx&, const Place&);

}  // namespace stylegen::shapes
