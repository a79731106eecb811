#include "plat/graphics/PngFile.h"

#include <cairo.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace plat::gfx {

namespace {

struct Output {
    std::FILE* file;
    int error = 0;
};

cairo_status_t writeChunk(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Output*>(closure);
    if (std::fwrite(data, 1, length, out->file) == length) return CAIRO_STATUS_SUCCESS;
    out->error = errno;
    return CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

std::string writePngFile(const Surface& pixels, const std::string& path) {
    // Through a file of our own, so a failure says what the system said.
    Output out{std::fopen(path.c_str(), "wb")};
    if (!out.file) return std::strerror(errno);
    pixels.pixels();  // flushes what Cairo still holds
    const cairo_status_t status = cairo_surface_write_to_png_stream(pixels.cairoSurface(), writeChunk, &out);
    const bool closed = std::fclose(out.file) == 0;
    if (!closed && !out.error) out.error = errno;
    if (status == CAIRO_STATUS_SUCCESS && closed) return {};
    return out.error ? std::strerror(out.error) : cairo_status_to_string(status);
}

}  // namespace plat::gfx
