/*
 * Turns path text into a counted run of fixed-size records. One loop reads the outline from left
 * to right: a capital letter sets the current command, and the numbers after it are taken in the
 * amount that command needs, so one letter can serve several groups of points. Records gather in a
 * buffer of their own, because their count stands in front of them and is known only at the end.
 */
#include "PathEncode.h"

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>

namespace stylegen {

namespace {

enum Kind : std::uint32_t { kMove = 0, kLine = 1, kCurve = 2, kClose = 3 };

// Shifting puts the low byte first whatever the byte order of the machine.
void put(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put(std::vector<std::uint8_t>& out, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    put(out, bits);
}

}  // namespace

std::vector<std::uint8_t> encodePath(std::string_view outline) {
    std::vector<std::uint8_t> records;
    std::uint32_t count = 0;
    char command = 0;
    float startX = 0, startY = 0;
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < outline.size() && (outline[at] == ' ' || outline[at] == ',')) ++at;
    };
    // from_chars ignores the locale but does not skip leading blanks, hence the call before it. A
    // missing or malformed number throws.
    auto number = [&] {
        skipBlanks();
        float v = 0;
        const auto [end, error] = std::from_chars(outline.data() + at, outline.data() + outline.size(), v);
        if (error != std::errc()) throw std::invalid_argument("bad number in path: " + std::string(outline));
        at = static_cast<std::size_t>(end - outline.data());
        return v;
    };
    auto point = [&](Kind kind) {
        const float x = number(), y = number();
        put(records, static_cast<std::uint32_t>(kind));
        put(records, x);
        put(records, y);
        ++count;
        // Kept for the close record, which carries the start of the current figure as its point.
        if (kind == kMove) startX = x, startY = y;
    };
    while (true) {
        skipBlanks();
        if (at >= outline.size()) break;
        const char c = outline[at];
        if (c >= 'A' && c <= 'Z') {
            command = c;
            ++at;
            // A close takes no numbers, so its record is written at once. Numbers that follow
            // without a new letter end in the default case and throw.
            if (command == 'Z') {
                put(records, static_cast<std::uint32_t>(kClose));
                put(records, startX);
                put(records, startY);
                ++count;
            }
            continue;
        }
        switch (command) {
            case 'M': point(kMove), command = 'L'; break;  // pairs after a move are lines
            case 'L': point(kLine); break;
            // One curve makes three records and adds three to the count.
            case 'C': point(kCurve), point(kCurve), point(kCurve); break;
            default: throw std::invalid_argument("unsupported path: " + std::string(outline));
        }
    }
    // "M 1 5 L 4 8 Z" gives three records, so 4 + 3 * 12 = 40 bytes.
    std::vector<std::uint8_t> out;
    put(out, count);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

}  // namespace stylegen
