/*
 * Does arithmetic on packed 32-bit colours, with alpha in the top byte and then red, green and
 * blue, and converts them to and from text. Blending keeps each result a whole byte, so the
 * channels can be shifted into place without spilling into a neighbour. The text forms are "cla"
 * followed by a name from the shared table, or an x and eight hex digits; formatColor writes only
 * forms that parseColor reads back.
 */
#include "plat/graphics/Color.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "plat/graphics/NamedColors.h"

namespace plat::gfx {
namespace {

float clamp01(float v) {
    if (!(v > 0)) return 0;  // also NaN
    return v < 1 ? v : 1;
}

std::uint8_t roundToByte(float v) { return static_cast<std::uint8_t>(std::lround(v < 0 ? 0 : (v > 255 ? 255 : v))); }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Scales the alpha the colour already has: alpha 128 at opacity 0.5 becomes 64. Red, green and
// blue stay as they are, since these colours are not premultiplied. A NaN opacity counts as 0.
AlphaColor withOpacity(AlphaColor color, float opacity) {
    const float a = static_cast<float>(alphaOf(color)) * clamp01(opacity);
    return (color & 0x00FFFFFFu) | (AlphaColor{roundToByte(a)} << 24);
}

// All four channels move separately, and halves round up: from 0 to 255 at t = 0.5 gives 128.
AlphaColor interpolateColor(AlphaColor from, AlphaColor to, float t) {
    t = clamp01(t);
    auto channel = [t](std::uint8_t a, std::uint8_t b) {
        return roundToByte(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
    };
    return makeColor(channel(alphaOf(from), alphaOf(to)), channel(redOf(from), redOf(to)),
                     channel(greenOf(from), greenOf(to)), channel(blueOf(from), blueOf(to)));
}

std::uint32_t premultiply(AlphaColor color) {
    const std::uint32_t a = alphaOf(color);
    // Adding 127 rounds to the nearest value: 100 at alpha 128 becomes 12927 / 255 = 50. No
    // channel can come out above the alpha.
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul(redOf(color)) << 16) | (mul(greenOf(color)) << 8) | mul(blueOf(color));
}

AlphaColor unpremultiply(std::uint32_t pixel) {
    const std::uint32_t a = pixel >> 24;
    // With no alpha the colour can't be recovered, and the divisions below would divide by zero.
    if (a == 0) return 0;
    auto div = [a](std::uint32_t c) {
        // Undoes premultiply up to rounding: 50 at alpha 128 gives 12814 / 128 = 100. A channel
        // larger than its alpha would pass 255, hence the cap.
        const std::uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return (a << 24) | (div((pixel >> 16) & 0xFF) << 16) | (div((pixel >> 8) & 0xFF) << 8) | div(pixel & 0xFF);
}

std::optional<AlphaColor> namedColor(std::string_view name) {
    // The names of each length, in table order: a style text names a colour on most of its
    // shapes, and a name need only be compared with those as long as it.
    constexpr std::size_t kLongest = 32;
    // Built once, on the first call. The lists hold pointers into kNamedColors, not copies.
    static const auto byLength = [] {
        std::array<std::vector<const NamedColor*>, kLongest + 1> lists{};
        for (const NamedColor& entry : kNamedColors)
            if (entry.name.size() <= kLongest) lists[entry.name.size()].push_back(&entry);
        return lists;
    }();
    // This must come before the lookup, as the array has no list for longer names.
    if (name.size() > kLongest) return std::nullopt;
    for (const NamedColor* entry : byLength[name.size()])
        if (equalsNoCase(entry->name, name)) return entry->color;
    return std::nullopt;
}

std::optional<AlphaColor> parseColor(std::string_view text) {
    // The prefix decides the form: an unknown name after it fails and is not tried as hex.
    if (text.size() > 3 && equalsNoCase(text.substr(0, 3), "cla")) return namedColor(text.substr(3));
    if (text.size() == 9 && (text[0] == 'x' || text[0] == 'X')) {
        AlphaColor value = 0;
        for (char c : text.substr(1)) {
            const int digit = hexValue(c);
            if (digit < 0) return std::nullopt;
            // Eight digits fill the 32 bits exactly, so "x80FF0000" is red at alpha 128.
            value = (value << 4) | static_cast<AlphaColor>(digit);
        }
        return value;
    }
    return std::nullopt;
}

std::string formatColor(AlphaColor color) {
    // The alpha must match too. If two names share a colour, the first in the table is written.
    for (const NamedColor& entry : kNamedColors)
        if (entry.color == color) return "cla" + std::string(entry.name);
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "x%08X", static_cast<unsigned>(color));
    return buffer;
}

}  // namespace plat::gfx
