#pragma once
// Writing a block of pixels to a PNG file (8-bit RGBA, alpha straight as PNG keeps it).

#include <string>

#include "plat/graphics/Surface.h"

namespace plat::gfx {

// Writes `pixels` to `path`, replacing what is there. Returns an empty text when written,
// else why not ("No such file or directory", "out of space").
std::string writePngFile(const Surface& pixels, const std::string& path);

}  // namespace plat::gfx
