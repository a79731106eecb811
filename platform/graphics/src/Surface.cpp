/*
 * Owns one Cairo ARGB32 image surface and exposes its memory as 32-bit pixels. A moved-from object
 * holds null and a 0 x 0 size; stride() then gives 0, the pixel pointers are null, markDirty()
 * does nothing and pixel() throws. After writing through mutablePixels(), call markDirty() before
 * Cairo uses the surface again, or it may work from stale contents.
 */
#include "plat/graphics/Surface.h"

#include <cairo.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace plat::gfx {

Surface::Surface(int width, int height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw std::invalid_argument("Surface: size " + std::to_string(width) + " x " + std::to_string(height) +
                                    " is outside 0.." + std::to_string(kMaxSide));
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface, not a null pointer, so the status is what
    // tells. The destructor does not run when a constructor throws, so the surface is released
    // here.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        throw std::runtime_error("Surface: out of memory for " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    }
    width_ = width;
    height_ = height;
}

Surface::~Surface() {
    if (surface_) cairo_surface_destroy(surface_);
}

Surface::Surface(Surface&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Surface& Surface::operator=(Surface&& other) noexcept {
    // Without this test, moving an object onto itself would destroy the surface it goes on
    // holding.
    if (this != &other) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = std::exchange(other.surface_, nullptr);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

// Takes over the caller's reference without adding one, so the caller must not destroy the surface
// after success. When this throws, the reference is still the caller's to release.
Surface Surface::adopt(cairo_surface_t* imageSurface) {
    if (!imageSurface || cairo_surface_status(imageSurface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(imageSurface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(imageSurface) != CAIRO_FORMAT_ARGB32)
        throw std::invalid_argument("Surface::adopt: not a usable ARGB32 image surface");
    Surface s;
    s.surface_ = imageSurface;
    s.width_ = cairo_image_surface_get_width(imageSurface);
    s.height_ = cairo_image_surface_get_height(imageSurface);
    return s;
}

int Surface::stride() const { return surface_ ? cairo_image_surface_get_stride(surface_) : 0; }

const std::uint32_t* Surface::pixels() const {
    if (!surface_) return nullptr;
    // Finishes any drawing Cairo still has pending, so that direct reads see it.
    cairo_surface_flush(surface_);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

std::uint32_t Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("Surface::pixel: (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside " + std::to_string(width_) + " x " + std::to_string(height_));
    // The stride is in bytes, so the row is found in bytes and only x steps in pixels: with a
    // stride of 40, pixel (3, 2) starts at byte 2 * 40 + 3 * 4 = 92.
    const auto* row = reinterpret_cast<const unsigned char*>(pixels()) + static_cast<std::size_t>(y) * stride();
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

std::uint32_t* Surface::mutablePixels() {
    if (!surface_) return nullptr;
    cairo_surface_flush(surface_);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

void Surface::markDirty(const IntRect& area) {
    if (surface_) cairo_surface_mark_dirty_rectangle(surface_, area.left, area.top, area.width(), area.height());
}

void Surface::markDirty() {
    if (surface_) cairo_surface_mark_dirty(surface_);
}

}  // namespace plat::gfx
