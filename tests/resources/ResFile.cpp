/*
 * Walks a compiled resource file record by record, copying each one's type, name, language and
 * data into an entry. Positions come from the sizes each record declares, and the header size is
 * cross-checked against the fields actually read, so a wrong size is caught before the data is
 * taken. The leading marker record is verified and left out of the result.
 */
#include "ResFile.h"

#include "ByteReader.h"

namespace {

constexpr std::uint32_t kFixedHeaderTail = 16;  // DataVersion .. Characteristics

// Returns the offset just past the id. 0xFFFF announces a number in the next two bytes; anything
// else is already the first character of a string.
std::size_t readId(const ByteReader& r, std::size_t offset, ResId& id) {
    if (r.u16(offset) == 0xFFFF) {
        id.ordinal = r.u16(offset + 2);
        return offset + 4;
    }
    return r.utf16z(offset, id.name);
}

}  // namespace

std::vector<ResEntry> parseResFile(std::span<const std::uint8_t> bytes) {
    const ByteReader r(bytes, "resource file");
    std::vector<ResEntry> out;
    std::size_t at = 0;
    bool first = true;
    while (at < bytes.size()) {
        const std::uint32_t dataSize = r.u32(at);
        const std::uint32_t headerSize = r.u32(at + 4);
        ResEntry e;
        std::size_t p = readId(r, at + 8, e.type);
        p = alignTo4(readId(r, p, e.name));
        // With a numeric type and name the sum is 8 + 4 + 4 + 16 = 32 bytes.
        if (p + kFixedHeaderTail != at + headerSize)
            r.fail("record at offset " + std::to_string(at) + " declares a " + std::to_string(headerSize) +
                   "-byte header but its fields take " + std::to_string(p + kFixedHeaderTail - at));
        // The language follows the 4-byte data version and the 2-byte memory flags.
        e.language = r.u16(p + 6);
        const auto data = r.slice(at + headerSize, dataSize);
        e.data.assign(data.begin(), data.end());

        if (first) {
            // The empty record that marks a 32-bit .res file rather than a 16-bit one.
            if (dataSize != 0 || !e.type.is(0) || !e.name.is(0))
                r.fail("does not start with the empty marker record of a 32-bit resource file");
            first = false;
        } else {
            out.push_back(std::move(e));
        }
        // Padding is not part of dataSize: a 32-byte header at 0 with 5 data bytes puts the next
        // record at 40.
        at = alignTo4(at + headerSize + dataSize);
    }
    if (first) r.fail("is empty");
    return out;
}

std::vector<const ResEntry*> entriesOfType(const std::vector<ResEntry>& all, ResType type) {
    // These pointers lead into the vector passed in, which has to outlive them unchanged.
    std::vector<const ResEntry*> out;
    for (const ResEntry& e : all)
        if (e.type.is(static_cast<std::uint16_t>(type))) out.push_back(&e);
    return out;
}
