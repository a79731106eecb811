// The window's icons are the program's own pictures, colour for colour, in every size it
// carries, although the build, not the start, turns them into pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ShowcaseDriver.h"
#include "embedded_app_icon.h"
#include "plat/core/Resources.h"
#include "plat/graphics/Bitmap.h"

namespace {

// As the program's own file does: its icon is among the resources the window finds.
const bool iconRegistered = (plat::resources::addProvider(&embedded_app_icon), true);

TEST(WindowIcon, EverySizeIsThePictureWithStraightColours) {
    ASSERT_TRUE(iconRegistered);
    showcase::testing::ShowcaseDriver driver;
    const auto& icons = driver.host().options(driver.window()).icons;
    const int sides[] = {256, 48, 32, 24, 16};
    ASSERT_EQ(icons.size(), std::size(sides));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(sides[i]);
        const std::string_view png = embedded_app_icon("icon-" + std::to_string(sides[i]) + ".png");
        const auto picture =
            plat::gfx::Bitmap::fromPng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(icons[i].width, sides[i]);
        ASSERT_EQ(icons[i].height, sides[i]);
        ASSERT_EQ(icons[i].argb.size(), static_cast<std::size_t>(sides[i] * sides[i]));
        int wrong = 0, translucent = 0;
        for (int y = 0; y < sides[i]; ++y)
            for (int x = 0; x < sides[i]; ++x) {
                const std::uint32_t shown = icons[i].argb[static_cast<std::size_t>(y * sides[i] + x)];
                const std::uint32_t decoded = picture->pixel(x, y);  // premultiplied
                const std::uint32_t a = decoded >> 24;
                translucent += a > 0 && a < 255;
                bool same = (shown >> 24) == a;
                // Straight colours, premultiplied again, give the decoded ones back.
                for (int shift = 0; shift < 24 && same; shift += 8) {
                    const int back = static_cast<int>((((shown >> shift) & 0xFF) * a + 127) / 255);
                    same = std::abs(back - static_cast<int>((decoded >> shift) & 0xFF)) <= 1;
                }
                wrong += !same;
            }
        EXPECT_EQ(wrong, 0) << wrong << " pixels differ from the picture";
        EXPECT_GT(translucent, 0) << "the picture has no soft edge, so straight colours are not tried";
        // Starting copies none of them: the window is given the pixels the program's file holds.
        const std::string_view linked = plat::resources::find("icon-" + std::to_string(sides[i]) + ".argb");
        EXPECT_EQ(static_cast<const void*>(icons[i].argb.data()), static_cast<const void*>(linked.data() + 8));
    }
}

}  // namespace
