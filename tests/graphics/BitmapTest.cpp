/*
 * Checks how bitmaps are made from PNG bytes or straight ARGB pixels, and how pieces are cut from
 * them and shared. Cairo writes the PNGs in memory, so decoding is compared with known pixels and
 * no image files are needed. Inputs are straight colours while pixel() gives premultiplied ones,
 * so expected values go through premultiply() unless they are opaque. The piece tests rely on
 * subImage() handing back the same object for a recent area, and on limits to how much a sheet
 * keeps.
 */
#include <gtest/gtest.h>
#include <cairo.h>

#include <vector>

#include "plat/graphics/Bitmap.h"
#include "plat/graphics/Color.h"

using namespace plat::gfx;

namespace {

// Cairo calls this with one chunk after another, so the bytes are appended and the closure must
// point to the vector that collects them.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// A PNG written by Cairo from straight ARGB pixels.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<AlphaColor>& argb,
                                    cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    cairo_surface_t* s = cairo_image_surface_create(format, width, height);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    // The stride is in bytes and may include padding, so rows are stepped by stride / 4 pixels and
    // not by the width.
    const int rowPixels = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) data[y * rowPixels + x] = premultiply(argb[y * width + x]);
    // Cairo has to be told that the pixels were written directly, before it reads the surface
    // again.
    cairo_surface_mark_dirty(s);
    std::vector<std::uint8_t> png;
    cairo_surface_write_to_png_stream(s, appendBytes, &png);
    cairo_surface_destroy(s);
    return png;
}

std::vector<AlphaColor> distinctOpaque(int count) {
    std::vector<AlphaColor> v;
    // Colour 1 is 0xFF112233. The step is odd, so the low 24 bits do not repeat within the 4096
    // colours that the largest sheet uses, and a pixel taken from the wrong place shows.
    for (int i = 0; i < count; ++i) v.push_back(0xFF000000u | static_cast<AlphaColor>(i * 0x010203 + 0x102030));
    return v;
}

}  // namespace

TEST(Bitmap, DecodesWhatCairoEncoded) {
    // Includes partly transparent colours, where the two forms differ: 0x800000FF is expected back
    // as 0x80000080.
    const std::vector<AlphaColor> argb = {0xFFFF0000u, 0xFF00FF00u, 0x00000000u, 0x800000FFu,
                                          0xFFFFFFFFu, 0x40FFFF00u};
    const auto png = encodePng(3, 2, argb);
    const auto bitmap = Bitmap::fromPng(png);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 3);
    EXPECT_EQ(bitmap->height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(bitmap->pixel(x, y), premultiply(argb[y * 3 + x])) << x << "," << y;
}

TEST(Bitmap, PngWithoutAlphaDecodesOpaque) {
    // Cairo writes this format without an alpha channel, so the decoder has to fill in 0xFF.
    const auto png = encodePng(2, 1, {0xFF336699u, 0xFF000000u}, CAIRO_FORMAT_RGB24);
    const auto bitmap = Bitmap::fromPng(png);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->pixel(0, 0), 0xFF336699u);
    EXPECT_EQ(bitmap->pixel(1, 0), 0xFF000000u);
}

TEST(Bitmap, RefusesBytesThatAreNotAWholePng) {
    const auto png = encodePng(16, 16, std::vector<AlphaColor>(256, 0xFF808080u));
    EXPECT_FALSE(Bitmap::fromPng({}));
    const std::vector<std::uint8_t> garbage = {'h', 'e', 'l', 'l', 'o', 0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_FALSE(Bitmap::fromPng(garbage));
    EXPECT_FALSE(Bitmap::fromPng(std::span(png).first(8)));  // the signature alone
    EXPECT_FALSE(Bitmap::fromPng(std::span(png).first(png.size() / 2)));
    std::vector<std::uint8_t> corrupt = png;
    // The first 40 and last 20 bytes stay as they are, which leaves the signature and the image
    // header whole, so the damage has to be noticed in what follows them.
    for (std::size_t i = 40; i < corrupt.size() - 20; ++i) corrupt[i] ^= 0x5A;
    EXPECT_FALSE(Bitmap::fromPng(corrupt));
}

TEST(Bitmap, FromArgbChecksTheSize) {
    EXPECT_FALSE(Bitmap::fromArgb(2, 2, std::vector<AlphaColor>(3)));
    EXPECT_FALSE(Bitmap::fromArgb(0, 2, {}));
    const auto b = Bitmap::fromArgb(1, 2, std::vector<AlphaColor>{0x80FF0000u, 0xFF00FF00u});
    ASSERT_TRUE(b);
    // Straight input is premultiplied on the way in: red 0xFF at alpha 0x80 becomes 0x80.
    EXPECT_EQ(b->pixel(0, 0), 0x80800000u);
    EXPECT_EQ(b->pixel(0, 1), 0xFF00FF00u);
}

TEST(Bitmap, SubImageHoldsThePiecesPixelsAndIsCutOnce) {
    const auto colours = distinctOpaque(16);
    const auto sheet = Bitmap::fromArgb(4, 4, colours);
    ASSERT_TRUE(sheet);
    // The rectangle is left, top, right, bottom, with the last two exclusive, so this piece is 2
    // by 2.
    const auto piece = sheet->subImage({1, 2, 3, 4});
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->width(), 2);
    EXPECT_EQ(piece->height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(piece->pixel(x, y), sheet->pixel(1 + x, 2 + y));
    // Compares the objects and not their pixels: the same area gives the same piece, and a
    // different bottom edge gives another.
    EXPECT_EQ(sheet->subImage({1, 2, 3, 4}), piece);
    EXPECT_NE(sheet->subImage({1, 2, 3, 3}), piece);
}

// A piece whose rectangle is animated asks for a new area on every frame.
TEST(Bitmap, PiecesOfAnAnimatedRectangleStayBoundedAndRecentOnesStayShared) {
    const auto sheet = Bitmap::fromArgb(64, 64, distinctOpaque(64 * 64));
    ASSERT_TRUE(sheet);
    const auto kept = sheet->subImage({0, 0, 8, 8});
    for (int frame = 0; frame < 5000; ++frame) {
        // The left and top edges stay below 56, so an 8 px piece always fits in the 64 px sheet.
        // There are 56 * 56 = 3136 different areas, after which the frames start over.
        const int x = frame % 56, y = (frame / 56) % 56;
        const auto piece = sheet->subImage({x, y, x + 8, y + 8});
        ASSERT_TRUE(piece);
        ASSERT_EQ(piece->pixel(7, 7), sheet->pixel(x + 7, y + 7));
        EXPECT_EQ(sheet->subImage({x, y, x + 8, y + 8}), piece) << "asked again at once: the same piece";
    }
    EXPECT_LE(sheet->keptPieces(), Bitmap::kMaxPieces);
    // The caller's handle keeps the piece usable even if the sheet has dropped it.
    EXPECT_EQ(kept->pixel(3, 3), sheet->pixel(3, 3)) << "a forgotten piece still drawn stays whole";
    // Large pieces are bounded by their bytes: 64 pieces of 1024 x 1024 hold 256 MB.
    const auto big = Bitmap::fromArgb(2048, 1, std::vector<std::uint32_t>(2048, 0xFF102030u));
    // The source is one row high, so the pieces are mostly transparent filler but still take 4 MB
    // each.
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(big->subImage({i, 0, i + 1024, 1024}));
    EXPECT_LE(big->keptPieces() * 1024 * 1024 * 4, Bitmap::kPieceBytes);
}

TEST(Bitmap, SubImageBeyondTheEdgeIsTransparentThere) {
    const auto sheet = Bitmap::fromArgb(4, 4, distinctOpaque(16));
    // Only the top left pixel of this 2 by 2 piece lies on the sheet; the others are beyond its
    // last row or column.
    const auto piece = sheet->subImage({3, 3, 5, 5});
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->width(), 2);
    EXPECT_EQ(piece->pixel(0, 0), sheet->pixel(3, 3));
    EXPECT_EQ(piece->pixel(1, 0), 0u);
    EXPECT_EQ(piece->pixel(1, 1), 0u);
    EXPECT_FALSE(sheet->subImage({2, 2, 2, 4}));     // no width
    EXPECT_FALSE(sheet->subImage({3, 3, 1, 1}));     // inverted
    EXPECT_FALSE(sheet->subImage({0, 0, 40000, 1}));  // wider than any surface
    EXPECT_THROW(piece->pixel(2, 0), std::out_of_range);
}
