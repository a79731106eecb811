/*
 * Builds PNG files in memory for tests. Both public functions end in png(), which writes the
 * signature and then the header, image data and end chunks through chunk(), so the checksums match
 * whatever the content. greyPng() compresses real rows first, while pngWithData() passes its bytes
 * on untouched. Neither checks width or height, which lets tests ask for sizes such as zero.
 */
#include "PngBytes.h"

#include <zlib.h>

#include <stdexcept>

namespace reliability {
namespace {

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an index because the inserts may move the buffer; the checksum covers type and data
    // but not the length.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(data.size() + 4))));
}

std::vector<std::uint8_t> png(std::uint32_t width, std::uint32_t height, const std::vector<std::uint8_t>& idat) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    header.insert(header.end(), {8, 0, 0, 0, 0});  // 8-bit grey, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", idat);
    chunk(out, "IEND", {});
    return out;
}

}  // namespace

std::vector<std::uint8_t> greyPng(std::uint32_t width, std::uint32_t height, std::uint8_t grey) {
    std::vector<std::uint8_t> row(width + 1, grey);
    row[0] = 0;  // no filter
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) throw std::runtime_error("deflateInit");
    std::vector<std::uint8_t> compressed;
    std::vector<std::uint8_t> buffer(1 << 16);
    // One pass more than there are rows: with height 4, passes 0 to 3 feed a row each, and pass 4
    // feeds nothing and finishes the stream.
    for (std::uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = last ? nullptr : row.data();
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        // A completely filled buffer may mean more output is waiting, so deflate runs again until
        // it leaves room.
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.insert(compressed.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return png(width, height, compressed);
}

std::vector<std::uint8_t> pngWithData(std::uint32_t width, std::uint32_t height, const std::vector<std::uint8_t>& data) {
    return png(width, height, data);
}

}  // namespace reliability
