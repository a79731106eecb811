/*
 * Encodes an image as the bitmap block of an icon: header, palette for the 8-bit form, colour
 * rows, then a 1-bit transparency mask. Both encoders check the dimensions before writing
 * anything, then append the parts in file order to one vector. The size in the header is computed
 * ahead from the same row padding that the writing loops use, so the two must change together.
 */
#include "DibEncoder.h"

#include "ByteWriter.h"

#include <stdexcept>
#include <string>

namespace iconmaker {

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;

// Rounds up to a multiple of 4: 5 bytes become 8, while 4 stay 4.
std::size_t paddedRow(std::size_t bytes) { return (bytes + 3) / 4 * 4; }

void checkSize(int width, int height, std::size_t pixels, const char* who) {
    if (width <= 0 || height <= 0 || width > 256 || height > 256)
        throw std::invalid_argument(std::string(who) + ": icon images must be 1..256 pixels a side, not " +
                                    std::to_string(width) + "x" + std::to_string(height));
    // The encoders index pixels by x and y, so a shorter buffer would be read past its end.
    if (pixels != static_cast<std::size_t>(width) * height)
        throw std::invalid_argument(std::string(who) + ": pixel count does not match the image size");
}

void writeInfoHeader(ByteWriter& w, int width, int height, int bits, std::size_t imageBytes) {
    w.u32(kInfoHeaderSize);
    w.i32(width);
    // Colour rows and mask rows are counted together, so a 32-pixel icon states 64.
    w.i32(height * 2);
    w.u16(1);  // planes
    w.u16(static_cast<std::uint16_t>(bits));
    w.u32(0);  // uncompressed
    w.u32(static_cast<std::uint32_t>(imageBytes));
    w.i32(0);
    w.i32(0);
    w.u32(0);  // colours used: 0 means all 2^bits for 8 bits, none for 32
    w.u32(0);
}

// Appends one bit per pixel, bottom row first, with a set bit where isTransparent(x, y) holds.
template <typename IsTransparent>
void writeMask(std::vector<std::uint8_t>& out, int width, int height, IsTransparent isTransparent) {
    // A width of 17 needs 3 bytes of bits, padded to 4.
    const std::size_t stride = paddedRow((static_cast<std::size_t>(width) + 7) / 8);
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t row = out.size();
        out.resize(row + stride, 0);
        // The leftmost pixel takes the highest bit: x = 10 sets 0x20 in the row's second byte.
        for (int x = 0; x < width; ++x)
            if (isTransparent(x, y)) out[row + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
}

// Must agree with the stride in writeMask, since the header is written before the mask exists.
std::size_t maskBytes(int width, int height) {
    return paddedRow((static_cast<std::size_t>(width) + 7) / 8) * height;
}

}  // namespace

std::vector<std::uint8_t> encodeDib32(const RgbaImage& image) {
    checkSize(image.width, image.height, image.pixels.size(), "encodeDib32");
    const std::size_t colourBytes = static_cast<std::size_t>(image.width) * image.height * 4;
    std::vector<std::uint8_t> out;
    out.reserve(kInfoHeaderSize + colourBytes + maskBytes(image.width, image.height));
    ByteWriter w(out);
    // For 16x16 this is 1024 colour bytes plus 64 mask bytes, 1088 in all; the header itself isn't
    // counted.
    writeInfoHeader(w, image.width, image.height, 32, colourBytes + maskBytes(image.width, image.height));
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.at(x, y);
            w.u8(p.b);
            w.u8(p.g);
            w.u8(p.r);
            w.u8(p.a);
        }
    }
    writeMask(out, image.width, image.height, [&](int x, int y) { return image.at(x, y).a == 0; });
    return out;
}

std::vector<std::uint8_t> encodeDib8(const IndexedImage& image) {
    checkSize(image.width, image.height, image.indices.size(), "encodeDib8");
    if (image.transparent.size() != image.indices.size())
        throw std::invalid_argument("encodeDib8: transparency does not cover every pixel");
    const std::size_t stride = paddedRow(static_cast<std::size_t>(image.width));
    const std::size_t colourBytes = stride * image.height;
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    writeInfoHeader(w, image.width, image.height, 8, colourBytes + maskBytes(image.width, image.height));
    // Each palette entry takes four bytes, blue first, and the last one is reserved as zero.
    for (const Rgb& c : image.palette) {
        w.u8(c.b);
        w.u8(c.g);
        w.u8(c.r);
        w.u8(0);
    }
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * image.width + x; };
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) w.u8(image.indices[index(x, y)]);
        // Pads the row to its stride: a width of 17 gets 3 zero bytes.
        w.zeros(stride - image.width);
    }
    // The palette has no alpha, so transparency comes from its own per-pixel array, indexed like
    // the colours.
    writeMask(out, image.width, image.height, [&](int x, int y) { return bool(image.transparent[index(x, y)]); });
    return out;
}

}  // namespace iconmaker
