/*
 * Turns PNG bytes or straight ARGB words into bitmaps over one premultiplied ARGB32 surface, and
 * cuts rectangular pieces out of them. Both builders return null for input they refuse and
 * otherwise pass the finished surface to the constructor, which gives it a serial. Pieces are
 * bitmaps themselves, kept by their source under their rectangle, so a repeated request returns
 * the same object while it is kept. That store is bounded by count and bytes, and subImage changes
 * it although const, so calls on one bitmap must not overlap.
 */
#include "plat/graphics/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "plat/graphics/Color.h"

namespace plat::gfx {
namespace {

struct ByteReader {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

// Each read is all or nothing: running out of bytes becomes an error status on the decoded
// surface. The offset never passes the size, so the subtraction cannot wrap.
cairo_status_t readFromMemory(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<ByteReader*>(closure);
    if (reader->bytes.size() - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

// PNGs without alpha decode as RGB24 (and grey ones possibly as A8): every bitmap is ARGB32
// so drawing and pixel access need only one format.
cairo_surface_t* toArgb32(cairo_surface_t* decoded) {
    // The caller gives up `decoded` and owns the result, which is either the same surface or a new
    // one with `decoded` destroyed.
    if (cairo_image_surface_get_format(decoded) == CAIRO_FORMAT_ARGB32) return decoded;
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(decoded),
                                                       cairo_image_surface_get_height(decoded));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, decoded, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(decoded);
    return argb;
}

}  // namespace

namespace {
std::atomic<std::uint64_t> nextSerial{1};
}  // namespace

// Relaxed order is enough, since the counter only has to give different numbers and guards no
// other data.
Bitmap::Bitmap(Surface pixels) : pixels_(std::move(pixels)), serial_(nextSerial.fetch_add(1, std::memory_order_relaxed)) {}

std::shared_ptr<Bitmap> Bitmap::fromPng(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
        return nullptr;
    ByteReader reader{bytes};
    cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(readFromMemory, &reader);
    // Cairo reports failure through an error surface, not a null pointer, and that surface still
    // has to be destroyed.
    if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(decoded);
        return nullptr;
    }
    cairo_surface_t* argb = toArgb32(decoded);
    if (cairo_surface_status(argb) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(argb);
        return nullptr;
    }
    return std::make_shared<Bitmap>(Surface::adopt(argb));
}

std::shared_ptr<Bitmap> Bitmap::fromArgb(int width, int height, std::span<const std::uint32_t> argb) {
    if (width <= 0 || height <= 0 || width > Surface::kMaxSide || height > Surface::kMaxSide ||
        argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return nullptr;
    Surface surface(width, height);
    std::uint32_t* data = surface.mutablePixels();
    const int rowPixels = surface.stride() / 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            data[static_cast<std::size_t>(y) * rowPixels + x] = premultiply(argb[static_cast<std::size_t>(y) * width + x]);
    surface.markDirty();
    return std::make_shared<Bitmap>(std::move(surface));
}

std::shared_ptr<const Bitmap> Bitmap::subImage(const IntRect& area) const {
    if (area.isEmpty()) return nullptr;
    // Widened first, because a rectangle from -2000000000 to 2000000000 has a width no int can
    // hold.
    const long long w = static_cast<long long>(area.right) - area.left;
    const long long h = static_cast<long long>(area.bottom) - area.top;
    if (w > Surface::kMaxSide || h > Surface::kMaxSide) return nullptr;
    if (auto found = pieces_.find(area); found != pieces_.end()) {
        found->second.lastUse = ++uses_;
        return found->second.bitmap;
    }

    Surface piece(static_cast<int>(w), static_cast<int>(h));
    // The area may hang over the edge. On a 100 x 100 sheet, columns -10 to 20 make a piece 30
    // wide: sheet columns 0 to 20 land at piece column 10, and the first ten are not written.
    const IntRect overlap{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, width()),
                          std::min(area.bottom, height())};
    if (!overlap.isEmpty()) {
        const auto* from = reinterpret_cast<const unsigned char*>(pixels());
        auto* to = reinterpret_cast<unsigned char*>(piece.mutablePixels());
        for (int y = overlap.top; y < overlap.bottom; ++y)
            std::memcpy(to + static_cast<std::size_t>(y - area.top) * piece.stride() +
                            static_cast<std::size_t>(overlap.left - area.left) * 4,
                        from + static_cast<std::size_t>(y) * stride() + static_cast<std::size_t>(overlap.left) * 4,
                        static_cast<std::size_t>(overlap.width()) * 4);
        piece.markDirty();
    }
    auto bitmap = std::make_shared<const Bitmap>(std::move(piece));
    const std::size_t bytes = static_cast<std::size_t>(bitmap->stride()) * static_cast<std::size_t>(bitmap->height());
    // Makes room before inserting. A piece bigger than the whole byte budget empties the store and
    // is still kept, alone.
    while (!pieces_.empty() && (pieces_.size() >= kMaxPieces || pieceBytes_ + bytes > kPieceBytes))
        forgetLeastRecentPiece();
    pieces_.emplace(area, Piece{bitmap, ++uses_});
    pieceBytes_ += bytes;
    return bitmap;
}

// Whoever still draws a forgotten piece keeps it alive; the sheet only stops holding it.
void Bitmap::forgetLeastRecentPiece() const {
    // Needs at least one kept piece, which the caller's loop checks.
    auto oldest = pieces_.begin();
    for (auto it = pieces_.begin(); it != pieces_.end(); ++it)
        if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    // Subtracts the same stride times height that was added, and before the erase, which may free
    // the bitmap.
    const Bitmap& b = *oldest->second.bitmap;
    pieceBytes_ -= static_cast<std::size_t>(b.stride()) * static_cast<std::size_t>(b.height());
    pieces_.erase(oldest);
}

}  // namespace plat::gfx
