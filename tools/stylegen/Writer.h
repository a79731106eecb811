#pragma once
// Writes one style text in the component notation: two blanks per nesting level,
// numbers with 18 decimals, colours as named colours where the table has a name,
// collections and binary payloads in their block forms.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stylegen {

struct Stop {
    std::uint32_t color;
    double offset;
};

class Writer {
public:
    explicit Writer(int depth = 0) : depth_(depth) {}

    Writer& open(std::string_view className);
    Writer& close();

    Writer& name(std::string_view styleName) { return str("StyleName", styleName); }
    Writer& num(std::string_view property, double value);
    Writer& integer(std::string_view property, long long value);
    Writer& str(std::string_view property, std::string_view value);
    Writer& ident(std::string_view property, std::string_view value);
    Writer& flag(std::string_view property, bool value) { return ident(property, value ? "True" : "False"); }
    Writer& color(std::string_view property, std::uint32_t argb);
    // A gradient's stops under `prefix` ("Fill.Gradient", "StartValue").
    Writer& points(std::string_view prefix, std::span<const Stop> stops);
    // A key animation's keys: (key 0..1, value) pairs.
    Writer& floatKeys(std::string_view property, std::span<const std::pair<double, double>> keys);
    Writer& binary(std::string_view property, std::span<const std::uint8_t> bytes);

    // The common frame of a control-like object.
    Writer& align(std::string_view value) { return ident("Align", value); }
    Writer& size(double w, double h) { return num("Width", w).num("Height", h); }
    Writer& at(double x, double y) { return num("Position.X", x).num("Position.Y", y); }
    Writer& margins(double l, double t, double r, double b);
    Writer& padding(double l, double t, double r, double b);

    const std::string& text() const { return out_; }
    std::string take() { return std::move(out_); }
    int objects() const { return objects_; }
    int depth() const { return depth_; }

private:
    void indent(int extra = 0);
    std::string out_;
    int depth_ = 0;
    int objects_ = 0;
};

std::string formatNumber(double value);
std::string formatColor(std::uint32_t argb);

}  // namespace stylegen
