#pragma once
// A decoded picture (a style's sprite sheet, an icon). Pieces of it are cut out once into
// their own small surfaces and kept, because painting a piece straight from a large sheet
// through a turned matrix is several times slower than painting a small surface.

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "plat/graphics/Geometry.h"
#include "plat/graphics/Surface.h"

namespace plat::gfx {

class Bitmap {
public:
    explicit Bitmap(Surface pixels);

    // nullptr when the bytes are not a PNG that can be decoded.
    static std::shared_ptr<Bitmap> fromPng(std::span<const std::uint8_t> bytes);
    // From straight ARGB pixels, rows packed; nullptr when the sizes don't match.
    static std::shared_ptr<Bitmap> fromArgb(int width, int height, std::span<const std::uint32_t> argb);

    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    // Premultiplied ARGB32, rows stride() bytes apart.
    const std::uint32_t* pixels() const { return pixels_.pixels(); }
    int stride() const { return pixels_.stride(); }
    std::uint32_t pixel(int x, int y) const { return pixels_.pixel(x, y); }
    const Surface& surface() const { return pixels_; }
    // Tells bitmaps apart for as long as the program runs (a bitmap's pixels never change,
    // and a new bitmap at a freed one's address has a new serial).
    std::uint64_t serial() const { return serial_; }

    // The piece `area` as a bitmap of exactly that size (parts outside this bitmap are
    // transparent). Cut on first request and kept, so asking again is cheap and returns the
    // same object. nullptr for an empty area or one wider or taller than Surface::kMaxSide.
    // An animated piece asks for a new area on every frame, so only the most recently used
    // pieces stay kept: up to kMaxPieces of them, holding up to kPieceBytes of pixels.
    std::shared_ptr<const Bitmap> subImage(const IntRect& area) const;

    static constexpr std::size_t kMaxPieces = 256;
    static constexpr std::size_t kPieceBytes = std::size_t{16} << 20;
    std::size_t keptPieces() const { return pieces_.size(); }

private:
    struct Piece {
        std::shared_ptr<const Bitmap> bitmap;
        std::uint64_t lastUse = 0;
    };
    void forgetLeastRecentPiece() const;

    Surface pixels_;
    std::uint64_t serial_;
    mutable std::map<IntRect, Piece> pieces_;
    mutable std::uint64_t uses_ = 0;
    mutable std::size_t pieceBytes_ = 0;
};

}  // namespace plat::gfx
