/*
 * Turns the PNG icons linked into the program into pixel arrays for the window system, skipping a
 * size that is absent or cannot be decoded, so the result may be shorter or empty.
 */
#include "app/WindowIcons.h"

#include "plat/core/Resources.h"
#include "plat/graphics/Bitmap.h"

namespace plat {

std::vector<host::IconImage> loadWindowIcons() {
    std::vector<host::IconImage> icons;
    for (const char* key : {"icon-256.png", "icon-48.png", "icon-32.png", "icon-24.png", "icon-16.png"}) {
        const std::string_view bytes = resources::find(key);
        if (bytes.empty()) continue;
        auto bitmap = gfx::Bitmap::fromPng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        if (!bitmap) continue;
        host::IconImage image;
        image.width = bitmap->width();
        image.height = bitmap->height();
        image.argb.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
        // The window system wants straight colours; the decoded picture is premultiplied.
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const std::uint32_t p = bitmap->pixel(x, y);
                const std::uint32_t a = p >> 24;
                // A fully transparent pixel has no colour to recover, and dividing by its alpha
                // would fail.
                if (a == 0) {
                    image.argb.push_back(0);
                    continue;
                }
                // Undoes the premultiplication, rounding to nearest: c = 64 at a = 128 gives
                // (16320 + 64) / 128 = 128. The cap keeps a channel larger than its alpha within
                // eight bits.
                auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
                image.argb.push_back((a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF));
            }
        icons.push_back(std::move(image));
    }
    return icons;
}

}  // namespace plat
