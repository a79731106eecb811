#include "app/WindowIcons.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "plat/core/Resources.h"

namespace plat {

namespace {

std::uint32_t littleEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// Width, height and the pixels as the build made them (tools/iconpixels); none when the
// bytes do not hold as many pixels as they say. The pixels stay where the program's file
// has them: nothing is copied, and their pages are read only when the window system is
// given the picture, after the first frame.
std::optional<host::IconImage> iconFrom(std::string_view bytes) {
    if (bytes.size() < 8) return std::nullopt;
    const std::uint32_t width = littleEndianAt(bytes, 0), height = littleEndianAt(bytes, 4);
    if (width == 0 || height == 0 || width > 4096 || height > 4096) return std::nullopt;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    if (bytes.size() != 8 + count * 4) return std::nullopt;
    host::IconImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    static_assert(std::endian::native == std::endian::little, "the pixels are stored little-endian");
    const char* pixels = bytes.data() + 8;
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0) {
        // Linked in by the assembler (cmake/Embed.cmake), 16-byte aligned, for the program's life.
        image.argb = host::IconPixels::Lasting({reinterpret_cast<const std::uint32_t*>(pixels), count});
    } else {
        std::vector<std::uint32_t> copy(count);
        std::memcpy(copy.data(), pixels, count * 4);
        image.argb = std::move(copy);
    }
    return image;
}

}  // namespace

std::vector<host::IconImage> loadWindowIcons() {
    std::vector<host::IconImage> icons;
    for (const char* key : {"icon-256.argb", "icon-48.argb", "icon-32.argb", "icon-24.argb", "icon-16.argb"})
        if (std::optional<host::IconImage> icon = iconFrom(resources::find(key))) icons.push_back(std::move(*icon));
    return icons;
}

}  // namespace plat
