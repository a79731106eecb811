// The glass book's picture and the pieces cut from it.
#include <gtest/gtest.h>

#include <cairo.h>

#include "BookCorpus.h"

namespace books {
namespace {

// Checks the glass book's embedded PNG at three levels: its raw header bytes, its pixels once
// decoded, and the rectangles that other objects cut from it. The image object is found by key,
// ignoring case, and each test fetches the book itself, so they run in any order. The 400 by 400
// size asserted from the header is also the limit for the rectangles, so both change together.
const plat::notation::ObjectNode* sheet(const Book& b) { return topLevel(b, "Transparentstyle.png"); }

// Joins four bytes, highest first, as PNG stores its integers: 00 00 01 90 gives 256 + 144 = 400.
// The caller must make sure at + 3 lies inside the span.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

TEST(Picture, IsA400By400PngWithEightBitRgba) {
    const Book* b = book("Transparent");
    ASSERT_NE(b, nullptr);
    const auto* image = sheet(*b);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->className, "TImage");
    const auto* png = image->property("Bitmap.PNG");
    ASSERT_NE(png, nullptr);
    ASSERT_EQ(png->value.kind, plat::notation::ValueKind::Binary);
    const auto bytes = png->value.bytes;
    // Eight signature bytes plus a 25-byte header chunk make 33, so the fixed offsets below, up to
    // 25, stay in range.
    ASSERT_GT(bytes.size(), 33u);
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()));
    // The header chunk: width, height, bit depth 8, colour type 6 (red, green, blue, alpha).
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(bigEndian(bytes, 16), 400u);
    EXPECT_EQ(bigEndian(bytes, 20), 400u);
    EXPECT_EQ(bytes[24], 8);
    EXPECT_EQ(bytes[25], 6);
}

// Read back through Cairo: the tile is dark enough for white text and the glass is
// translucent, not opaque paint.
TEST(Picture, TileIsDarkAndGlassIsTranslucent) {
    const Book* b = book("Transparent");
    ASSERT_NE(b, nullptr);
    const auto bytes = sheet(*b)->property("Bitmap.PNG")->value.bytes;
    struct Reader {
        std::span<const std::uint8_t> data;
        std::size_t at = 0;
    } reader{bytes};
    // The callback captures nothing so that it converts to a C function pointer; the read position
    // travels through the closure. Cairo expects exactly length bytes per call, hence an error
    // instead of a short read.
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* out, unsigned int length) {
            auto* r = static_cast<Reader*>(closure);
            if (r->at + length > r->data.size()) return CAIRO_STATUS_READ_ERROR;
            std::copy_n(r->data.begin() + static_cast<std::ptrdiff_t>(r->at), length, out);
            r->at += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader);
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Rows are stride bytes apart, which may exceed four times the width. Each value holds alpha
    // in its top byte, with the colours premultiplied by it.
    auto pixel = [&](int x, int y) { return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4); };
    for (int y = 5; y < 71; y += 13)
        for (int x = 5; x < 89; x += 11) {
            const std::uint32_t p = pixel(x, y);
            EXPECT_EQ(p >> 24, 0xFFu);
            // The limit of 144 is on the sum, so one channel may pass 0x30 when the others are
            // lower: 64 + 32 + 32 = 128 passes.
            EXPECT_LT((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF), 3u * 0x30) << x << "," << y;
        }
    // The middle of the normal button piece lets the background through.
    const std::uint32_t glass = pixel(44, 187);
    EXPECT_GT(glass >> 24, 0x10u);
    EXPECT_LT(glass >> 24, 0xC0u);
    cairo_surface_destroy(surface);
}

TEST(Picture, PiecesComeFromTheSheetAndSwitchAtOnce) {
    const Book* b = book("Transparent");
    ASSERT_NE(b, nullptr);
    int pieces = 0, switches = 0;
    forEachObject(b->root(), [&](const plat::notation::ObjectNode& node, const plat::notation::ObjectNode* top) {
        if (node.className == "TSubImage") {
            ++pieces;
            EXPECT_EQ(text(node, "SourceLookup").value_or(""), "Transparentstyle.png") << styleName(*top);
            // A missing edge becomes -1 and fails the range check, as does an empty or inverted
            // rectangle.
            const double l = number(node, "SourceRect.Left").value_or(-1), t = number(node, "SourceRect.Top").value_or(-1);
            const double r = number(node, "SourceRect.Right").value_or(-1), bt = number(node, "SourceRect.Bottom").value_or(-1);
            EXPECT_TRUE(0 <= l && l < r && r <= 400 && 0 <= t && t < bt && bt <= 400) << styleName(*top);
        }
        if (node.className == "TRectAnimation") {
            ++switches;
            EXPECT_EQ(number(node, "Duration"), 0.0001) << styleName(*top);
            EXPECT_EQ(text(node, "PropertyName").value_or(""), "SourceRect");
        }
    });
    // The counts keep the checks above from passing on a tree without pieces; this exact figure
    // must follow the book when pieces are added or removed.
    EXPECT_EQ(pieces, 78);
    EXPECT_GT(switches, 10);
}

}  // namespace
}  // namespace books
