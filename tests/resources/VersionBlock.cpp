/*
 * Parses a version resource into a tree of blocks by recursion, starting with one root at offset
 * 0. Every block states its own length, and each child has to fit inside its parent, so the bounds
 * narrow on the way down. The length is handed back to the caller, which uses it to find the next
 * sibling or to detect data after the root.
 */
#include "VersionBlock.h"

#include "ByteReader.h"

namespace {

// Three 16-bit fields: total length, value length and type.
constexpr std::size_t kBlockHead = 6;

// Offsets are relative to the start of the resource data, which the resource
// file places on a 4-byte boundary, so aligning them aligns in the file too.
VersionBlock parseBlock(const ByteReader& r, std::size_t at, std::size_t end, std::size_t* length) {
    const std::uint16_t total = r.u16(at);
    const std::uint16_t valueLength = r.u16(at + 2);
    const std::uint16_t type = r.u16(at + 4);
    // The lower limit also guarantees progress: a child of length 0 would keep the loop below at
    // the same offset.
    if (total < kBlockHead || at + total > end)
        r.fail("block at offset " + std::to_string(at) + " claims " + std::to_string(total) +
               " bytes, outside its parent ending at " + std::to_string(end));
    if (type > 1) r.fail("block at offset " + std::to_string(at) + " has type " + std::to_string(type));

    VersionBlock b;
    b.isText = type == 1;
    const std::size_t blockEnd = at + total;
    const std::size_t valueAt = alignTo4(r.utf16z(at + kBlockHead, b.key));
    const std::size_t valueBytes = b.isText ? valueLength * std::size_t{2} : valueLength;
    // Without a value the block may end before the aligned value position, so the range is checked
    // only when there is something to read.
    if (valueBytes > 0) {
        if (valueAt + valueBytes > blockEnd) r.fail("value of block at offset " + std::to_string(at) + " overruns it");
        const auto v = r.slice(valueAt, valueBytes);
        b.value.assign(v.begin(), v.end());
    }
    // Padding between siblings is not included in their lengths: a child at 40 of length 30 is
    // followed by one at 72.
    for (std::size_t child = alignTo4(valueAt + valueBytes); child < blockEnd;) {
        std::size_t childLength = 0;
        b.children.push_back(parseBlock(r, child, blockEnd, &childLength));
        child = alignTo4(child + childLength);
    }
    *length = total;
    return b;
}

}  // namespace

std::u16string VersionBlock::text() const {
    std::u16string s;
    // Joins little-endian byte pairs; a single byte left at the end is ignored.
    for (std::size_t i = 0; i + 1 < value.size(); i += 2)
        s.push_back(static_cast<char16_t>(value[i] | value[i + 1] << 8));
    while (!s.empty() && s.back() == u'\0') s.pop_back();
    return s;
}

std::vector<const VersionBlock*> VersionBlock::childrenNamed(std::u16string_view name) const {
    std::vector<const VersionBlock*> out;
    for (const VersionBlock& c : children)
        if (c.key == name) out.push_back(&c);
    return out;
}

VersionBlock parseVersionResource(std::span<const std::uint8_t> data) {
    const ByteReader r(data, "version resource");
    std::size_t length = 0;
    VersionBlock root = parseBlock(r, 0, data.size(), &length);
    // Rounding up first allows for the padding after the root block.
    if (alignTo4(length) < data.size()) r.fail("holds data after its root block");
    return root;
}
