#include "app/WindowIcons.h"

#include <bit>
#include <cstring>
#include <optional>

#include "plat/core/Resources.h"

namespace plat {

namespace {

std::uint32_t littleEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// Width, height and the pixels as the build made them (tools/iconpixels); none when the
// bytes do not hold as many pixels as they say.
std::optional<host::IconImage> iconFrom(std::string_view bytes) {
    if (bytes.size() < 8) return std::nullopt;
    const std::uint32_t width = littleEndianAt(bytes, 0), height = littleEndianAt(bytes, 4);
    if (width == 0 || height == 0 || width > 4096 || height > 4096) return std::nullopt;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    if (bytes.size() != 8 + count * 4) return std::nullopt;
    host::IconImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.argb.resize(count);
    static_assert(std::endian::native == std::endian::little, "the pixels are stored little-endian");
    std::memcpy(image.argb.data(), bytes.data() + 8, count * 4);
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
