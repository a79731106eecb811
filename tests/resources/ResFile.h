#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Resource types by their numbers in a compiled resource file.
enum class ResType : std::uint16_t { Icon = 3, Version = 16, GroupIcon = 14, Manifest = 24 };

constexpr std::uint16_t kLangEnglishUs = 1033;

// A resource type or name: a number or a string, never both.
struct ResId {
    std::optional<std::uint16_t> ordinal;
    std::u16string name;

    bool is(std::uint16_t n) const { return ordinal == n; }
    bool is(std::u16string_view s) const { return !ordinal && name == s; }
};

struct ResEntry {
    ResId type;
    ResId name;
    std::uint16_t language = 0;
    std::vector<std::uint8_t> data;
};

// Reads a 32-bit .res file: a leading empty record, then one header + data
// record per resource, each on a 4-byte boundary. Throws std::runtime_error on
// any truncated or inconsistent record.
std::vector<ResEntry> parseResFile(std::span<const std::uint8_t> bytes);

// The entries of one type, in file order.
std::vector<const ResEntry*> entriesOfType(const std::vector<ResEntry>& all, ResType type);
