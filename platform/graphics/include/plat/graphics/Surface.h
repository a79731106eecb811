#pragma once
// A block of pixels: a Cairo ARGB32 image surface (premultiplied alpha, native byte order,
// rows stride() bytes apart). Canvases draw into one; off-screen layers are one.

#include <cstdint>

#include "plat/graphics/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace plat::gfx {

class Surface {
public:
    // Throws std::invalid_argument when a side is negative or above kMaxSide.
    Surface(int width, int height);
    ~Surface();
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    static constexpr int kMaxSide = 32767;  // Cairo's limit for image surfaces

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const;  // bytes

    // Cairo may still hold drawing it has not written out: these flush first.
    const std::uint32_t* pixels() const;
    // Premultiplied pixel at (x, y); throws std::out_of_range outside.
    std::uint32_t pixel(int x, int y) const;

    // For code that writes pixels directly (blur, tests): call markDirty() when done so
    // Cairo drops any cached copy of the old pixels.
    std::uint32_t* mutablePixels();
    void markDirty(const IntRect& area);
    void markDirty();

    // Takes ownership of an existing ARGB32 image surface (used by the PNG decoder).
    static Surface adopt(cairo_surface_t* imageSurface);
    cairo_surface_t* cairoSurface() const { return surface_; }

private:
    Surface() = default;
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace plat::gfx
