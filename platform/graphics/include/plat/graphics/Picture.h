#pragma once
// A picture as a style text stores it: PNG bytes, checked when read (well-formed, and of a
// size a window can afford) but decoded only when first asked for its pixels, so a text
// full of pictures that are never shown costs their bytes, not their pixels. Copies of a
// style share one Picture and so one decoded bitmap.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "plat/graphics/Bitmap.h"

namespace plat::gfx {

class Picture {
public:
    // Sides and area beyond these are refused: 4096 × 4096 pixels decode to 64 MB, several
    // times any sprite sheet a look needs.
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;

    // Null when the bytes are not a well-formed PNG (signature, header, chunk lengths and
    // checksums, an end chunk) or the picture is larger than the limits above.
    static std::shared_ptr<const Picture> fromPng(std::span<const std::uint8_t> bytes);
    // A picture that is decoded already.
    static std::shared_ptr<const Picture> of(std::shared_ptr<const Bitmap> bitmap);

    // From the header; no decoding.
    int width() const { return width_; }
    int height() const { return height_; }

    // The pixels, decoded on the first call and kept. Null when the data inside the chunks
    // does not decode after all; that is tried once.
    const std::shared_ptr<const Bitmap>& bitmap() const;

    // Whether the pixels have been decoded (or were given decoded).
    bool isDecoded() const { return tried_; }

    Picture(int width, int height, std::vector<std::uint8_t> png, std::shared_ptr<const Bitmap> decoded);

private:
    int width_ = 0;
    int height_ = 0;
    mutable std::vector<std::uint8_t> png_;  // dropped once decoded
    mutable std::shared_ptr<const Bitmap> decoded_;
    mutable bool tried_ = false;
};

}  // namespace plat::gfx
