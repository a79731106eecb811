/*
 * Builds the text of nested objects in one growing string, a line at a time. open and close move
 * the depth that indent turns into leading spaces, and the property calls write at the current
 * depth, so they belong to the object opened last. The calls return the Writer itself, which
 * allows chains. Numbers and colours pass through the two format functions, so equal values are
 * spelled alike.
 */
#include "Writer.h"

#include <cmath>
#include <cstdio>

namespace stylegen {

namespace {

struct NamedColor {
    std::uint32_t argb;
    const char* name;
};

// The only colour names the texts use; everything else is written in hexadecimal.
constexpr NamedColor kNames[] = {
    {0xFFFFFFFF, "claWhite"}, {0xFF000000, "claBlack"}, {0x00000000, "claNull"},   {0xFF808080, "claGray"},
    {0xFFFF0000, "claRed"},   {0xFFC0C0C0, "claSilver"}, {0xFFA9A9A9, "claDarkgray"},
};

}  // namespace

std::string formatNumber(double value) {
    // Six decimals carry every value a look needs (the shortest is 0.0001 s); the rest of
    // the 18 are zeros, so the text does not depend on how a float rounds.
    double rounded = std::round(value * 1e6) / 1e6;
    // A tiny negative such as -0.0000001 rounds to minus zero, which equals 0 and is replaced
    // here. As an example of the format, 0.1 becomes 0.100000000000000000.
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f000000000000", rounded);
    return buffer;
}

std::string formatColor(std::uint32_t argb) {
    // The whole value must match, alpha included: 0xFFFFFFFF gives claWhite, but 0x80FFFFFF gives
    // x80FFFFFF.
    for (const auto& n : kNames)
        if (n.argb == argb) return n.name;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "x%08X", static_cast<unsigned>(argb));
    return buffer;
}

// Two spaces per level. The depth must not fall below zero, since the cast would turn it into a
// huge count.
void Writer::indent(int extra) { out_.append(static_cast<std::size_t>(2 * (depth_ + extra)), ' '); }

Writer& Writer::open(std::string_view className) {
    indent();
    out_ += "object ";
    out_ += className;
    out_ += '\n';
    ++depth_;
    ++objects_;
    return *this;
}

Writer& Writer::close() {
    // Goes down first, so "end" lines up with its "object" line.
    --depth_;
    indent();
    out_ += "end\n";
    return *this;
}

Writer& Writer::num(std::string_view property, double value) {
    indent();
    out_ += property;
    out_ += " = ";
    out_ += formatNumber(value);
    out_ += '\n';
    return *this;
}

Writer& Writer::integer(std::string_view property, long long value) {
    indent();
    out_ += property;
    out_ += " = ";
    out_ += std::to_string(value);
    out_ += '\n';
    return *this;
}

Writer& Writer::str(std::string_view property, std::string_view value) {
    indent();
    out_ += property;
    out_ += " = '";
    for (char c : value) {
        // A quote inside the text is doubled, so it's is written as 'it''s'.
        if (c == '\'') out_ += '\'';
        out_ += c;
    }
    out_ += "'\n";
    return *this;
}

Writer& Writer::ident(std::string_view property, std::string_view value) {
    indent();
    out_ += property;
    out_ += " = ";
    out_ += value;
    out_ += '\n';
    return *this;
}

Writer& Writer::color(std::string_view property, std::uint32_t argb) { return ident(property, formatColor(argb)); }

// Needs at least one stop, because the closing > is written with the last item.
Writer& Writer::points(std::string_view prefix, std::span<const Stop> stops) {
    indent();
    out_ += prefix;
    out_ += ".Points = <\n";
    for (std::size_t i = 0; i < stops.size(); ++i) {
        indent(1);
        out_ += "item\n";
        indent(2);
        out_ += "Color = " + formatColor(stops[i].color) + "\n";
        indent(2);
        out_ += "Offset = " + formatNumber(stops[i].offset) + "\n";
        indent(1);
        out_ += i + 1 == stops.size() ? "end>\n" : "end\n";
    }
    return *this;
}

// Follows the same pattern as points, so it too needs at least one key.
Writer& Writer::floatKeys(std::string_view property, std::span<const std::pair<double, double>> keys) {
    indent();
    out_ += property;
    out_ += " = <\n";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        indent(1);
        out_ += "item\n";
        indent(2);
        out_ += "Key = " + formatNumber(keys[i].first) + "\n";
        indent(2);
        out_ += "Value = " + formatNumber(keys[i].second) + "\n";
        indent(1);
        out_ += i + 1 == keys.size() ? "end>\n" : "end\n";
    }
    return *this;
}

Writer& Writer::binary(std::string_view property, std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    indent();
    out_ += property;
    out_ += " = {\n";
    // Puts 32 bytes on a line as 64 digits: 70 bytes make lines of 32, 32 and 6. The brace closes
    // the last line, so the data must not be empty.
    for (std::size_t i = 0; i < bytes.size(); i += 32) {
        indent(1);
        for (std::size_t j = i; j < i + 32 && j < bytes.size(); ++j) {
            out_ += kHex[bytes[j] >> 4];
            out_ += kHex[bytes[j] & 15];
        }
        out_ += i + 32 >= bytes.size() ? "}\n" : "\n";
    }
    return *this;
}

// Sides of 0 are left out and keep the property's default, so margins(3, 1, 3, 0) writes three
// lines.
Writer& Writer::margins(double l, double t, double r, double b) {
    if (l != 0) num("Margins.Left", l);
    if (t != 0) num("Margins.Top", t);
    if (r != 0) num("Margins.Right", r);
    if (b != 0) num("Margins.Bottom", b);
    return *this;
}

Writer& Writer::padding(double l, double t, double r, double b) {
    if (l != 0) num("Padding.Left", l);
    if (t != 0) num("Padding.Top", t);
    if (r != 0) num("Padding.Right", r);
    if (b != 0) num("Padding.Bottom", b);
    return *this;
}

}  // namespace stylegen
