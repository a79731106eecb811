#pragma once

#include "IconBitmap.h"

#include <string_view>
#include <vector>

// A decoded PNG with straight alpha, rows top to bottom, plus Cairo's own
// premultiplied values so comparisons need not undo its rounding.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<Pixel> straight;
    std::vector<Pixel> premultiplied;
};

// Decodes PNG bytes with Cairo. Throws std::runtime_error when Cairo cannot.
PngImage decodePng(std::string_view bytes);
