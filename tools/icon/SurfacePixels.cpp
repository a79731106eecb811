/*
 * Copies a Cairo image surface into an RgbaImage pixel by pixel, dividing each colour by its alpha
 * on the way, and throws for anything but a valid ARGB32 image surface.
 */
#include "SurfacePixels.h"

#include <cstring>
#include <stdexcept>

namespace iconmaker {

namespace {

// Rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha must not be 0,
// and channel must not exceed it, or the result can overflow the byte.
std::uint8_t unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
}

}  // namespace

RgbaImage readSurfacePixels(cairo_surface_t* surface) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        throw std::invalid_argument("readSurfacePixels: expected a valid ARGB32 image surface");

    // Cairo requires a flush before direct access, so that pending drawing reaches the pixel
    // memory.
    cairo_surface_flush(surface);
    RgbaImage image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t argb;
            // Cairo stores each pixel as a native-endian 32-bit word, so the shifts below work on
            // either byte order. Rows are stride bytes apart, which may be more than width * 4.
            std::memcpy(&argb, data + static_cast<std::size_t>(y) * stride + x * 4, sizeof argb);
            const std::uint32_t a = argb >> 24;
            Rgba& p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            if (a == 0) {
                p = Rgba{};
                continue;
            }
            p.r = unpremultiply((argb >> 16) & 0xFF, a);
            p.g = unpremultiply((argb >> 8) & 0xFF, a);
            p.b = unpremultiply(argb & 0xFF, a);
            p.a = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

}  // namespace iconmaker
