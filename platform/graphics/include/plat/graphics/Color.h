#pragma once
// Colours as the style texts write them: straight (not premultiplied) ARGB in one 32-bit
// word, alpha in the top byte. Cairo wants premultiplied pixels, so the conversions live
// here too, next to the parser for "claWhite" / "x700AA1F5".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::gfx {

using AlphaColor = std::uint32_t;

inline constexpr AlphaColor kTransparent = 0x00000000u;
inline constexpr AlphaColor kOpaqueBlack = 0xFF000000u;
inline constexpr AlphaColor kOpaqueWhite = 0xFFFFFFFFu;

constexpr std::uint8_t alphaOf(AlphaColor c) { return static_cast<std::uint8_t>(c >> 24); }
constexpr std::uint8_t redOf(AlphaColor c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t greenOf(AlphaColor c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t blueOf(AlphaColor c) { return static_cast<std::uint8_t>(c); }

constexpr AlphaColor makeColor(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (AlphaColor{a} << 24) | (AlphaColor{r} << 16) | (AlphaColor{g} << 8) | AlphaColor{b};
}

// The colour with its alpha multiplied by `opacity` (clamped to 0..1, NaN counts as 0).
AlphaColor withOpacity(AlphaColor color, float opacity);

// Channel-wise interpolation from `from` (t = 0) to `to` (t = 1), as colour animations run;
// t is clamped to 0..1.
AlphaColor interpolateColor(AlphaColor from, AlphaColor to, float t);

// Straight ARGB <-> Cairo's premultiplied ARGB32 (rounded to nearest).
std::uint32_t premultiply(AlphaColor color);
AlphaColor unpremultiply(std::uint32_t premultipliedPixel);

// A colour name of the table in NamedColors.h, without the "cla" prefix, any case.
std::optional<AlphaColor> namedColor(std::string_view name);

// "cla" + a table name (prefix and name in any case), or "x" / "X" + exactly 8 hex digits
// (AARRGGBB). Anything else, including surrounding blanks, is nullopt.
std::optional<AlphaColor> parseColor(std::string_view text);

// The inverse of parseColor: "claWhite" when the table has the colour, else "xAARRGGBB".
std::string formatColor(AlphaColor color);

}  // namespace plat::gfx
