/*
 * Turns the bytes of an icon's bitmap into top-down RGBA pixels and a mask. decodeIconBitmap()
 * reads the header, refuses what it does not handle, computes where palette, colour rows and mask
 * rows lie, and requires the total to equal the input's length before it reads a pixel. Reads go
 * through ByteReader, so input too short for the header throws as well.
 */
#include "IconBitmap.h"

#include "ByteReader.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;

}  // namespace

bool looksLikePng(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size is compared first because std::equal reads eight bytes from `bytes`.
    return bytes.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

IconBitmap decodeIconBitmap(std::span<const std::uint8_t> bytes) {
    const ByteReader r(bytes, "icon bitmap");
    // Comes before the header size check, which would otherwise refuse a PNG with a less telling
    // message.
    if (looksLikePng(bytes)) r.fail("is a PNG, not a bitmap");
    if (r.u32(0) != kInfoHeaderSize) r.fail("header size is " + std::to_string(r.u32(0)) + ", not 40");

    IconBitmap out;
    out.width = r.i32(4);
    const std::int32_t doubledHeight = r.i32(8);
    out.bitsPerPixel = r.u16(14);
    if (out.width < 1 || out.width > 256) r.fail("width " + std::to_string(out.width) + " is outside 1..256");
    if (doubledHeight < 2 || doubledHeight > 512 || doubledHeight % 2 != 0)
        r.fail("height field " + std::to_string(doubledHeight) + " is not twice an icon height");
    out.height = doubledHeight / 2;
    if (r.u16(12) != 1) r.fail("has " + std::to_string(r.u16(12)) + " planes");
    if (r.u32(16) != 0) r.fail("is compressed");
    if (out.bitsPerPixel != 8 && out.bitsPerPixel != 32)
        r.fail(std::to_string(out.bitsPerPixel) + " bits per pixel is not 8 or 32");

    const std::uint32_t used = r.u32(32);
    // At 8 bits a count of 0 stands for the full 256 colours; at 32 bits it means no palette.
    out.paletteEntries = out.bitsPerPixel == 8 ? (used == 0 ? 256 : used) : used;
    if (out.paletteEntries > 256) r.fail("palette of " + std::to_string(out.paletteEntries) + " entries");

    const std::size_t w = static_cast<std::size_t>(out.width);
    const std::size_t h = static_cast<std::size_t>(out.height);
    const std::size_t palette = kInfoHeaderSize;
    // Rows are padded to 4 bytes: at width 17 and 8 bits a colour row takes 20 bytes, and a mask
    // row (17 + 7) / 8 = 3, padded to 4.
    const std::size_t xorStride = alignTo4(w * (out.bitsPerPixel / 8));
    const std::size_t xorAt = palette + out.paletteEntries * 4;
    const std::size_t maskStride = alignTo4((w + 7) / 8);
    const std::size_t maskAt = xorAt + xorStride * h;
    const std::size_t expected = maskAt + maskStride * h;
    if (bytes.size() != expected)
        r.fail("is " + std::to_string(bytes.size()) + " bytes, but its header describes " + std::to_string(expected));

    out.colour.resize(w * h);
    out.masked.resize(w * h);
    for (std::size_t y = 0; y < h; ++y) {
        const std::size_t fileRow = h - 1 - y;  // stored bottom-up
        for (std::size_t x = 0; x < w; ++x) {
            Pixel& p = out.colour[y * w + x];
            if (out.bitsPerPixel == 8) {
                const std::uint8_t index = r.u8(xorAt + fileRow * xorStride + x);
                // The palette may hold fewer than 256 entries, and an index past them would take
                // pixel data for a colour.
                if (index >= out.paletteEntries) r.fail("pixel uses palette entry " + std::to_string(index));
                const std::size_t e = palette + index * 4u;
                p = {r.u8(e + 2), r.u8(e + 1), r.u8(e), 255};
            } else {
                const std::size_t q = xorAt + fileRow * xorStride + x * 4;
                p = {r.u8(q + 2), r.u8(q + 1), r.u8(q), r.u8(q + 3)};
            }
            // The leftmost pixel is the highest bit: x = 10 looks at byte 1 with 0x80 >> 2 = 0x20.
            out.masked[y * w + x] = (r.u8(maskAt + fileRow * maskStride + x / 8) & (0x80 >> (x % 8))) != 0;
        }
    }
    return out;
}
