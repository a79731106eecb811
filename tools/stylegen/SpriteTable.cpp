/*
 * Holds the layout of the glass sheet and finds pieces in it by name. The same table drives both
 * sides: drawSheet walks it from top to bottom to paint the pieces, and sprite returns an entry's
 * rectangle for a name. Moving or resizing an entry therefore changes the picture and the
 * coordinates together. It is built on the first call and shared by reference from then on.
 */
#include <stdexcept>
#include <string>

#include "SpriteSheet.h"

namespace stylegen::glass {

// Entries give name, left, top, right, bottom, kind, variant and radius. A missing variant is 0
// and a missing radius is 3. Right and bottom lie just past the piece, so "speed.normal" is 80
// wide and 25 high. Rectangles must stay inside the 400 by 400 sheet and apart from each other,
// because translucent neighbours would blend where they overlap. What the variant means depends on
// the kind: a direction for arrows, a mark for glyphs, a placement for strips. Ticks and most
// glyphs use fixed offsets, so resizing such an entry means adjusting its drawing code as well.
const std::vector<Sprite>& sprites() {
    // Left to right: the tile and the tall pieces, the 100 px wide pieces, then the small
    // ones. Pieces that controls show at their stored size are drawn at that size.
    static const std::vector<Sprite> table = {
        {"tile", 5, 5, 89, 71, Kind::Tile},
        {"speed.normal", 4, 76, 84, 101, Kind::Glass, 0},
        {"speed.hover", 4, 104, 84, 129, Kind::Glass, 1},
        {"speed.pressed", 4, 132, 84, 157, Kind::Glass, 2},
        {"button.normal", 4, 168, 84, 207, Kind::Glass, 0, 4},
        {"button.hover", 4, 212, 84, 251, Kind::Glass, 1, 4},
        {"button.pressed", 4, 255, 84, 294, Kind::Glass, 2, 4},
        {"tab.normal", 4, 300, 84, 324, Kind::Glass, 0, 3},
        {"tab.selected", 4, 328, 84, 352, Kind::Glass, 3, 3},
        {"header", 4, 356, 84, 378, Kind::Glass, 0, 0},
        {"menubar.item", 4, 382, 84, 398, Kind::Glass, 1, 2},

        {"edit.normal", 96, 5, 196, 27, Kind::Field, 0},
        {"edit.hover", 96, 31, 196, 53, Kind::Field, 1},
        {"edit.focused", 96, 57, 196, 79, Kind::Field, 2},
        {"list", 96, 83, 196, 156, Kind::Field, 0},
        {"combo.normal", 96, 160, 196, 182, Kind::Glass, 0},
        {"combo.hover", 96, 186, 196, 208, Kind::Glass, 1},
        {"combo.pressed", 96, 212, 196, 234, Kind::Glass, 2},
        {"popup", 96, 238, 196, 318, Kind::Frame, 0, 4},
        {"track", 96, 322, 196, 328, Kind::Groove, 0},
        {"progress.track", 96, 332, 196, 340, Kind::Groove, 0},
        {"progress.fill", 96, 344, 196, 352, Kind::Fill, 0},
        {"statusbar", 96, 356, 196, 378, Kind::Strip, 0},
        {"toolbar", 96, 382, 196, 398, Kind::Strip, 1},

        {"check.normal", 208, 5, 224, 21, Kind::Box, 0},
        {"check.hover", 228, 5, 244, 21, Kind::Box, 1},
        {"check.checked", 248, 5, 264, 21, Kind::Box, 2},
        {"radio.normal", 208, 25, 224, 41, Kind::Ring, 0},
        {"radio.hover", 228, 25, 244, 41, Kind::Ring, 1},
        {"radio.checked", 248, 25, 264, 41, Kind::Ring, 2},
        {"thumb.normal", 208, 45, 222, 61, Kind::Pill, 0, 3},
        {"thumb.hover", 226, 45, 240, 61, Kind::Pill, 1, 3},
        {"thumb.pressed", 244, 45, 258, 61, Kind::Pill, 2, 3},
        {"arrow.up", 208, 65, 222, 79, Kind::Arrow, 0},
        {"arrow.down", 226, 65, 240, 79, Kind::Arrow, 1},
        {"arrow.left", 244, 65, 258, 79, Kind::Arrow, 2},
        {"arrow.right", 262, 65, 276, 79, Kind::Arrow, 3},
        {"vthumb.normal", 208, 83, 222, 113, Kind::Pill, 0, 7},
        {"vthumb.hover", 226, 83, 240, 113, Kind::Pill, 1, 7},
        {"hthumb.normal", 244, 83, 274, 97, Kind::Pill, 0, 7},
        {"hthumb.hover", 244, 99, 274, 113, Kind::Pill, 1, 7},
        {"vthumbbar", 278, 83, 286, 113, Kind::Pill, 0, 4},
        {"hthumbbar", 290, 83, 320, 91, Kind::Pill, 0, 4},
        {"htrack", 208, 117, 308, 131, Kind::Groove, 1},
        {"switch.off", 208, 135, 252, 157, Kind::Field, 0, 11},
        {"switch.on", 256, 135, 300, 157, Kind::Fill, 1},
        {"switch.thumb", 304, 137, 322, 155, Kind::Pill, 0, 9},
        {"expander.button", 208, 161, 226, 179, Kind::Glyph, 0},
        {"expander.header", 230, 161, 330, 185, Kind::Glass, 0, 3},
        {"tree.expander", 334, 161, 350, 177, Kind::Glyph, 1},
        {"sizegrip", 208, 189, 220, 201, Kind::Glyph, 2},
        {"menu.check", 224, 189, 234, 199, Kind::Glyph, 3},
        {"menu.submenu", 238, 189, 246, 199, Kind::Glyph, 4},
        {"spinner", 250, 189, 274, 213, Kind::Spinner, 0},
        {"dial", 278, 189, 328, 239, Kind::Dial, 0},
        {"circle.hover", 208, 217, 230, 239, Kind::Ring, 1},
        {"edit.clear", 234, 217, 248, 231, Kind::Glyph, 5},
        {"edit.ellipses", 234, 235, 248, 249, Kind::Glyph, 6},
        {"edit.password", 252, 217, 266, 231, Kind::Glyph, 7},
        {"edit.search", 252, 235, 266, 249, Kind::Glyph, 8},
        {"colorbutton", 208, 269, 248, 291, Kind::Glass, 0},
        {"cornerbutton", 252, 269, 332, 291, Kind::Glass, 0, 8},
        {"droptarget", 208, 295, 328, 375, Kind::Dashed, 0},
        {"imageframe", 332, 295, 392, 355, Kind::Field, 0},
        {"row.selected", 208, 379, 304, 398, Kind::Fill, 3},
        {"tree.selected", 308, 379, 392, 398, Kind::Fill, 3},
        {"calendar", 332, 189, 392, 249, Kind::Frame, 0, 4},
        {"menuview", 332, 253, 392, 291, Kind::Frame, 0, 3},
        {"menuitem.selected", 300, 5, 396, 25, Kind::Fill, 3},
        {"number.arrows", 300, 29, 310, 39, Kind::Glyph, 9},
        {"spin.plus", 314, 29, 328, 43, Kind::Glyph, 10},
        {"spin.minus", 332, 29, 346, 43, Kind::Glyph, 11},
        {"splitter", 352, 29, 358, 45, Kind::Glyph, 12},
        {"vtrack", 360, 83, 374, 183, Kind::Groove, 1},
        {"scrollbar", 378, 83, 392, 183, Kind::Strip, 2},
    };
    // The table is static and const, so references to it and its entries stay valid after the call
    // and can be kept.
    return table;
}

// Compares names one by one and returns the first match. Names must therefore be unique: a second
// entry with the same name would still be painted but could not be found here. The match is exact,
// including case and the state after the dot, so "button" alone finds nothing while
// "button.normal" does.
const Sprite& sprite(std::string_view name) {
    for (const Sprite& s : sprites())
        if (s.name == name) return s;
    // Throwing makes a misspelt name stop the run instead of yielding some other piece. The name
    // is copied into a string because a string_view cannot be joined to text with a plus.
    throw std::out_of_range("no piece named " + std::string(name) + " on the sheet");
}

}  // namespace stylegen::glass
