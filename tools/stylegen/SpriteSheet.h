#pragma once
// The picture of the glass book: one 400 x 400 sheet of translucent pieces, every piece
// named in one table so the looks can refer to it by name.

#include <cstdint>
#include <string_view>
#include <vector>

namespace stylegen::glass {

enum class Kind : std::uint8_t {
    Tile,        // the window's night-sky texture
    Glass,       // a raised pane: buttons, tabs, headers
    Field,       // a sunken pane: edit boxes, lists
    Frame,       // a floating frame: pop-ups, menus
    Strip,       // a bar across the window: status bar, tool bar
    Box,         // a check box
    Ring,        // a radio button
    Groove,      // a track's channel
    Fill,        // a progress fill
    Pill,        // a thumb
    Arrow,       // a glyph: variant 0 up, 1 down, 2 left, 3 right
    Glyph,       // small marks: variant picks the mark
    Spinner,     // the activity ring
    Dial,        // the arc dial
    Dashed,      // the drop target
};

struct Sprite {
    std::string_view name;
    int left, top, right, bottom;
    Kind kind;
    int variant = 0;  // 0 normal, 1 hover, 2 pressed / checked / focused, 3 selected
    double radius = 3;
};

inline constexpr int kSheetSize = 400;

const std::vector<Sprite>& sprites();
const Sprite& sprite(std::string_view name);  // throws on a name the table lacks

// The sheet as a PNG file (8-bit RGBA).
std::vector<std::uint8_t> drawSheet();

}  // namespace stylegen::glass
