/*
 * Decodes a PNG held in memory by letting Cairo pull the bytes through a callback, then unpacks
 * Cairo's premultiplied pixels into two parallel vectors. One keeps the values as Cairo gives
 * them, the other has alpha divided out again. Both have width * height entries, row by row from
 * the top.
 */
#include "PngImage.h"

#include <cairo.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct Source {
    std::string_view bytes;
    std::size_t at = 0;
};

// Delivers the full length asked for or an error, so truncated input ends as a failed decode and
// not as a partly filled buffer. The subtraction cannot wrap, because the cursor never moves past
// the end.
cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) {
    auto* src = static_cast<Source*>(closure);
    if (src->bytes.size() - src->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, src->bytes.data() + src->at, length);
    src->at += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PngImage decodePng(std::string_view bytes) {
    Source src{bytes};
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png_stream(&readChunk, &src), &cairo_surface_destroy);
    // Cairo signals failure through the status of the surface it returns, not through null, so
    // this comes before any other use of it.
    if (const cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("PNG does not decode: ") + cairo_status_to_string(status));
    if (cairo_image_surface_get_format(surface.get()) != CAIRO_FORMAT_ARGB32)
        throw std::runtime_error("PNG decodes without an alpha channel");

    PngImage out;
    out.width = cairo_image_surface_get_width(surface.get());
    out.height = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint32_t argb;
            // Rows are found by stride, which may be larger than width * 4. Copying a whole
            // native-endian word makes the shifts below right on either byte order.
            std::memcpy(&argb, data + static_cast<std::size_t>(y) * stride + x * 4, sizeof argb);
            const Pixel pre{static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
            out.premultiplied.push_back(pre);
            Pixel s{0, 0, 0, pre.a};
            // Divides alpha out, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. Fully transparent pixels stay black, since there is nothing to divide by.
            if (pre.a != 0) {
                s.r = static_cast<std::uint8_t>((pre.r * 255 + pre.a / 2) / pre.a);
                s.g = static_cast<std::uint8_t>((pre.g * 255 + pre.a / 2) / pre.a);
                s.b = static_cast<std::uint8_t>((pre.b * 255 + pre.a / 2) / pre.a);
            }
            out.straight.push_back(s);
        }
    }
    return out;
}
