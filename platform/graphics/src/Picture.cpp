#include "plat/graphics/Picture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace plat::gfx {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t readBigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}

// The checksum PNG chunks carry (ISO 3309), over the chunk type and data. Eight bytes a
// step through eight tables: the style texts' pictures are checked as they are read, and a
// byte a step would cost more than reading the rest of the text.
using ChecksumTables = std::array<std::array<std::uint32_t, 256>, 8>;

const ChecksumTables& checksumTables() {
    static const ChecksumTables tables = [] {
        ChecksumTables t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][n] = c;
        }
        for (std::size_t k = 1; k < 8; ++k)
            for (std::size_t n = 0; n < 256; ++n) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
        return t;
    }();
    return tables;
}

std::uint32_t readLittleEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

std::uint32_t chunkChecksum(const std::uint8_t* data, std::size_t size) {
    const ChecksumTables& t = checksumTables();
    std::uint32_t c = 0xFFFFFFFFu;
    for (; size >= 8; data += 8, size -= 8) {
        const std::uint32_t low = readLittleEndian(data) ^ c;
        const std::uint32_t high = readLittleEndian(data + 4);
        c = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
            t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }
    for (; size > 0; ++data, --size) c = t[0][(c ^ *data) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

struct Header {
    int width = 0;
    int height = 0;
};

// Walks the chunks without inflating anything: a header first, at least one image data
// chunk, an end chunk last, every length inside the bytes and every checksum right.
std::optional<Header> checkStructure(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
        return std::nullopt;
    std::size_t at = sizeof kSignature;
    std::optional<Header> header;
    bool imageData = false;
    for (;;) {
        if (bytes.size() - at < 12) return std::nullopt;
        const std::uint32_t length = readBigEndian(&bytes[at]);
        if (length > bytes.size() - at - 12) return std::nullopt;
        const std::uint8_t* type = &bytes[at + 4];
        if (chunkChecksum(type, length + 4) != readBigEndian(type + 4 + length)) return std::nullopt;
        const bool isHeader = std::memcmp(type, "IHDR", 4) == 0;
        if (isHeader != !header) return std::nullopt;  // the header comes first, and once
        if (isHeader) {
            if (length != 13) return std::nullopt;
            const std::uint32_t w = readBigEndian(type + 4);
            const std::uint32_t h = readBigEndian(type + 8);
            if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(Picture::kMaxSide) ||
                h > static_cast<std::uint32_t>(Picture::kMaxSide) ||
                std::int64_t{w} * std::int64_t{h} > Picture::kMaxPixels)
                return std::nullopt;
            header = Header{static_cast<int>(w), static_cast<int>(h)};
        }
        if (std::memcmp(type, "IDAT", 4) == 0) imageData = true;
        at += 12 + length;
        if (std::memcmp(type, "IEND", 4) == 0) break;
    }
    if (!imageData) return std::nullopt;
    return header;
}

}  // namespace

Picture::Picture(int width, int height, std::vector<std::uint8_t> png, std::shared_ptr<const Bitmap> decoded)
    : width_(width), height_(height), png_(std::move(png)), decoded_(std::move(decoded)), tried_(decoded_ != nullptr) {}

std::shared_ptr<const Picture> Picture::fromPng(std::span<const std::uint8_t> bytes) {
    const std::optional<Header> header = checkStructure(bytes);
    if (!header) return nullptr;
    return std::make_shared<const Picture>(header->width, header->height,
                                           std::vector<std::uint8_t>(bytes.begin(), bytes.end()), nullptr);
}

std::shared_ptr<const Picture> Picture::of(std::shared_ptr<const Bitmap> bitmap) {
    if (!bitmap) return nullptr;
    const int w = bitmap->width(), h = bitmap->height();
    return std::make_shared<const Picture>(w, h, std::vector<std::uint8_t>{}, std::move(bitmap));
}

const std::shared_ptr<const Bitmap>& Picture::bitmap() const {
    if (!tried_) {
        tried_ = true;
        std::shared_ptr<const Bitmap> decoded = Bitmap::fromPng(png_);
        // The header promised this size; pixels of another would mislead every piece cut.
        if (decoded && decoded->width() == width_ && decoded->height() == height_) decoded_ = std::move(decoded);
        png_ = {};
    }
    return decoded_;
}

}  // namespace plat::gfx
