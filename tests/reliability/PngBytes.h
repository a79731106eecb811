#pragma once
// PNG files built byte by byte, so tests can make pictures of any size (a huge one costs
// a few kilobytes of compressed rows) and damage them in chosen places.

#include <cstdint>
#include <string>
#include <vector>

namespace reliability {

// A grey picture of `width` × `height`, every pixel `grey`, properly compressed.
std::vector<std::uint8_t> greyPng(std::uint32_t width, std::uint32_t height, std::uint8_t grey);

// A header claiming `width` × `height` and one image data chunk holding `data` as it is
// (checksums right, content not necessarily a picture).
std::vector<std::uint8_t> pngWithData(std::uint32_t width, std::uint32_t height, const std::vector<std::uint8_t>& data);

}  // namespace reliability
