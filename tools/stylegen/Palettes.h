#pragma once
// The families of the shapes books and their colourings.

#include "Look.h"

namespace stylegen {

Color lighter(Color c, double amount);
Color darker(Color c, double amount);
Stops lighter(const Stops& s, double amount);
Stops darker(const Stops& s, double amount);

const Family& graphiteFamily();
const Family& blendFamily();
const Family& darkFamily();

// The graphite colourings: one accent gradient, glow and selection each, the caption colour
// that reads on the accent and the halo that sets the fixed button captions off it.
Palette graphitePalette(const Stops& accent, Color glow, Color selection, Color accentText, Color captionShadow);
Palette blendPalette();
Palette darkPalette();

}  // namespace stylegen
