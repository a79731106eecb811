#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One block of a version resource: the root VS_VERSION_INFO, StringFileInfo,
// a string table, a string, VarFileInfo or Translation. Each is
// length, value length, type, key, value and child blocks, 4-byte aligned.
struct VersionBlock {
    std::u16string key;
    bool isText = false;
    std::vector<std::uint8_t> value;  // raw bytes; for text, UTF-16 including the NUL
    std::vector<VersionBlock> children;

    // The text value without its terminating NUL(s).
    std::u16string text() const;
    // Child blocks with this key, in file order.
    std::vector<const VersionBlock*> childrenNamed(std::u16string_view name) const;
};

// Parses the data of a version resource. Throws std::runtime_error when a
// length field points outside its parent or the data holds more than one root.
VersionBlock parseVersionResource(std::span<const std::uint8_t> data);
