#pragma once
// Pieces of the glass book's looks: pictures cut from the sheet and the switches between
// a piece's state variants.

#include <string_view>

#include "Look.h"

namespace stylegen::glass {

inline constexpr std::string_view kSheetKey = "Transparentstyle.png";
inline constexpr Color kText = 0xFFFFFFFF;
inline constexpr Color kMuted = 0xFFB8C8D4;
inline constexpr Color kGlow = 0xFF6BD2EE;
inline constexpr Color kSelection = 0x7F6BD2EE;

// A piece of the sheet by its name in the sprite table. Left open.
Writer& piece(Writer& w, std::string_view styleName, std::string_view spriteName, std::string_view align = "alContents",
             std::string_view wrap = "iwStretch");
// Switches the open piece from one sprite to another while `state` holds.
void swap(Writer& w, std::string_view from, std::string_view to, std::string_view state);
// A pane with normal, hover and pressed variants. Left open.
void pressable(Writer& w, std::string_view normal, std::string_view hover, std::string_view pressed);

// The glass book's text and font.
const Family& glassFamily();
const Palette& glassPalette();
Ctx glassCtx();

}  // namespace stylegen::glass
