/*
 * Brings frames and PNG files to one in-memory form, 32-bit pixels with the top byte set to 255
 * and no padding between rows, so that two pictures of one size can be compared with a single
 * index. Cairo does the PNG coding, and its rows may be padded, so reading and writing step
 * through them by its stride. Reading and writing each destroy the surface they create before
 * returning.
 */
#include "plat/testkit/FrameImage.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>

namespace plat::testkit {

Image toImage(const plat::host::HeadlessFrame& frame) {
    Image image{frame.width, frame.height, {}};
    image.argb.reserve(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) image.argb.push_back(frame.pixel(x, y) | 0xFF000000u);
    return image;
}

std::optional<Image> readPng(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Cairo returns an error surface rather than null, so a file that is missing or unreadable
    // shows only in the status.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return std::nullopt;
    }
    Image image{cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), {}};
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) image.argb.push_back(row[x] | 0xFF000000u);
    }
    cairo_surface_destroy(s);
    return image;
}

bool writePng(const Image& image, const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) row[x] = image.at(x, y);
    }
    // The pixels were written straight into the surface's memory, so Cairo has to be told before
    // it reads them.
    cairo_surface_mark_dirty(s);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

Comparison compare(const Image& actual, const Image& expected, int tolerance) {
    Comparison c;
    c.sameSize = actual.width == expected.width && actual.height == expected.height;
    // The counts are still 0 here, so a caller must look at sameSize before it trusts them.
    if (!c.sameSize) return c;
    c.difference = expected;
    for (std::size_t i = 0; i < actual.argb.size(); ++i) {
        int worst = 0;
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>((actual.argb[i] >> shift) & 0xFF);
            const int e = static_cast<int>((expected.argb[i] >> shift) & 0xFF);
            worst = std::max(worst, std::abs(a - e));
        }
        // Differences within the tolerance count here too: with a tolerance of 3, a channel off by
        // 2 gives worstChannel 2 while differing stays 0.
        c.worstChannel = std::max(c.worstChannel, worst);
        if (worst > tolerance) {
            ++c.differing;
            c.difference.argb[i] = 0xFFFF0000u;
        } else {
            // Faded, so the red marks stand out.
            const std::uint32_t p = expected.argb[i];
            // Maps 0 to 192 and 255 to 255, so the result still fits its byte when shifted back.
            auto fade = [](std::uint32_t v) { return 192 + (v & 0xFF) / 4; };
            c.difference.argb[i] = 0xFF000000u | (fade(p >> 16) << 16) | (fade(p >> 8) << 8) | fade(p);
        }
    }
    return c;
}

}  // namespace plat::testkit
