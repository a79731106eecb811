#pragma once
// Building one Pango layout: font, decorations, alignment, wrapping and trimming.

#include <pango/pangocairo.h>

#include <string_view>

#include "plat/graphics/Font.h"
#include "plat/graphics/Text.h"

namespace plat::gfx {

struct LayoutRequest {
    PangoFontMap* fontMap;
    const cairo_font_options_t* fontOptions;
    std::string_view text;  // as the caller gave it (accelerator marks and all)
    const Font& font;
    const TextOptions& options;
    int width;   // Pango units; -1 when the options don't use the box's width
    int height;  // Pango units; 0 when the options don't use the box's height
    double pixelScale;  // pixels per unit of the surfaces it is drawn on
};

// A new layout (the caller owns the reference).
PangoLayout* buildLayout(const LayoutRequest& request);

}  // namespace plat::gfx
