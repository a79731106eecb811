/*
 * Builds each icon's file name from its side length, fetches the embedded bytes under that name,
 * decodes them through decodePng, and checks the dimensions and that something is visible.
 */
#include "PngImage.h"

#include "embedded_app_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(LinuxIcon, EveryEmbeddedSizeDecodesToAVisibleGlyph) {
    for (int side : {16, 24, 32, 48, 256}) {
        const std::string key = "icon-" + std::to_string(side) + ".png";
        SCOPED_TRACE(key);
        const std::string_view bytes = embedded_app_icon(key);
        ASSERT_FALSE(bytes.empty()) << "not embedded";
        const PngImage png = decodePng(bytes);
        EXPECT_EQ(png.width, side);
        EXPECT_EQ(png.height, side);
        // Only alpha 255 counts, so an icon made of partly transparent pixels alone fails too.
        const auto opaque = std::count_if(png.straight.begin(), png.straight.end(),
                                          [](const Pixel& p) { return p.a == 255; });
        EXPECT_GT(opaque, 0) << "the icon is see-through";
    }
    // Each size as a PNG and as the pixels the window takes.
    EXPECT_EQ(embedded_app_icon_all().size(), 10u) << "unexpected embedded icon files";
}

}  // namespace
