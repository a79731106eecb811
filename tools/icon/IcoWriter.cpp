/*
 * Assembles an icon file in memory from bitmaps that are already encoded. All entries are checked
 * first, then a header, one fixed-size directory entry per image and finally the bitmaps are
 * appended. Each directory entry holds the absolute offset of its bitmap, so both loops must go
 * through the entries in the same order.
 */
#include "IcoWriter.h"

#include "ByteWriter.h"

#include <stdexcept>
#include <string>

namespace iconmaker {

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;

// The directory has one byte per side; 0 stands for 256.
std::uint8_t sideByte(int side) { return side == 256 ? 0 : static_cast<std::uint8_t>(side); }

}  // namespace

std::vector<std::uint8_t> buildIcoFile(std::span<const IcoEntry> entries) {
    if (entries.empty() || entries.size() > 0xFFFF)
        throw std::invalid_argument("buildIcoFile: an icon holds 1..65535 images, not " +
                                    std::to_string(entries.size()));
    // The first bitmap starts right after the directory: with two images, at 6 + 2 * 16 = 38.
    std::size_t offset = kDirectorySize + kEntrySize * entries.size();
    for (const IcoEntry& e : entries) {
        if (e.width < 1 || e.width > 256 || e.height < 1 || e.height > 256)
            throw std::invalid_argument("buildIcoFile: image of " + std::to_string(e.width) + "x" +
                                        std::to_string(e.height) + " does not fit an icon directory");
        if (e.bitmap.empty()) throw std::invalid_argument("buildIcoFile: empty image bitmap");
    }

    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    w.u16(0);
    w.u16(1);  // icon, not cursor
    w.u16(static_cast<std::uint16_t>(entries.size()));
    for (const IcoEntry& e : entries) {
        w.u8(sideByte(e.width));
        w.u8(sideByte(e.height));
        w.u8(0);  // colour count: 0 for 256 colours and up
        w.u8(0);
        w.u16(1);  // planes
        w.u16(static_cast<std::uint16_t>(e.bitsPerPixel));
        w.u32(static_cast<std::uint32_t>(e.bitmap.size()));
        w.u32(static_cast<std::uint32_t>(offset));
        // Moves on to where the next bitmap will start: after one of 1128 bytes at 38, the next is
        // at 1166.
        offset += e.bitmap.size();
    }
    // No padding goes between bitmaps, because the offsets above allow for none.
    for (const IcoEntry& e : entries) out.insert(out.end(), e.bitmap.begin(), e.bitmap.end());
    return out;
}

}  // namespace iconmaker
