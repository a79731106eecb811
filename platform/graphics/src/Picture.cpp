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

// The checksum PNG chunks carry (ISO 3309), over the chunk type and data.
std::uint32_t chunkChecksum(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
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
