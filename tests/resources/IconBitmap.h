#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// One icon image decoded from its device-independent bitmap form, rows top to
// bottom. `colour` is what the XOR bitmap holds (palette colours at 8 bits,
// with alpha 255); `masked` is the AND mask (true: the screen shows through).
struct IconBitmap {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::uint32_t paletteEntries = 0;
    std::vector<Pixel> colour;
    std::vector<bool> masked;

    const Pixel& at(int x, int y) const { return colour[static_cast<std::size_t>(y) * width + x]; }
    bool maskedAt(int x, int y) const { return masked[static_cast<std::size_t>(y) * width + x]; }
};

// Decodes an uncompressed 8- or 32-bit icon bitmap (BITMAPINFOHEADER with the
// height doubled for the mask). Throws std::runtime_error when the bytes are
// not such a bitmap or their length does not match what the header promises.
IconBitmap decodeIconBitmap(std::span<const std::uint8_t> bytes);

// True when the bytes start with the PNG signature; icons may store images
// that way, and these must not.
bool looksLikePng(std::span<const std::uint8_t> bytes);
