// Build-time tool: turns an icon PNG into the pixels a window system takes, so the program
// carries them ready and decodes nothing while it starts.
//
//   icon_pixels in.png out.argb
//
// out.argb: width and height as 32-bit little-endian numbers, then width × height pixels,
// each a 32-bit little-endian ARGB value with straight (not premultiplied) colours, rows
// top to bottom.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plat/graphics/Bitmap.h"

namespace {

void putLittleEndian(std::vector<char>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The decoded picture is premultiplied; the window system wants straight colours.
std::uint32_t straight(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0) return 0;
    const auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels in.png out.argb\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<char> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    const auto bitmap =
        plat::gfx::Bitmap::fromPng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    if (!bitmap) {
        std::fprintf(stderr, "icon_pixels: %s is not a PNG picture\n", argv[1]);
        return 1;
    }
    std::vector<char> out;
    out.reserve(8 + static_cast<std::size_t>(bitmap->width()) * static_cast<std::size_t>(bitmap->height()) * 4);
    putLittleEndian(out, static_cast<std::uint32_t>(bitmap->width()));
    putLittleEndian(out, static_cast<std::uint32_t>(bitmap->height()));
    for (int y = 0; y < bitmap->height(); ++y)
        for (int x = 0; x < bitmap->width(); ++x) putLittleEndian(out, straight(bitmap->pixel(x, y)));
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
