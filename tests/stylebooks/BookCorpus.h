#pragma once
// The six committed style texts, read once with the library's notation reader, and what
// each must hold.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plat/core/Notation.h"

namespace books {

struct Expected {
    std::string name;       // "AquaGraphite"
    double height;          // of the outermost layout
    int topLevel;           // style objects, the description included
    std::vector<std::string> extraKeys;  // beyond the 63 every book holds, as spelled
    bool twoDropTargets;
    std::uint32_t window;   // background colour (shapes books)
    std::uint32_t labelText, buttonText, glow, selection;
};

// The six books in switcher order.
const std::vector<Expected>& expectations();
// The 63 keys of every book, as spelled.
const std::vector<std::string>& commonKeys();

struct Book {
    const Expected* expected;
    std::string text;
    plat::notation::Document document;
    const plat::notation::ObjectNode& root() const { return document.root; }
};

// Reads ui/styles/<name>.style; fails the test (and returns null) when it cannot be read.
const Book* book(std::string_view name);
std::string readFile(const std::string& path);

// Helpers over the tree.
std::string_view styleName(const plat::notation::ObjectNode& node);
const plat::notation::ObjectNode* topLevel(const Book& b, std::string_view key);  // first, ignoring case
const plat::notation::ObjectNode* part(const plat::notation::ObjectNode& node, std::string_view styleName);
void forEachObject(const plat::notation::ObjectNode& node,
                   const std::function<void(const plat::notation::ObjectNode&, const plat::notation::ObjectNode* top)>& f,
                   const plat::notation::ObjectNode* top = nullptr);
std::optional<std::string_view> text(const plat::notation::ObjectNode& node, std::string_view property);
std::optional<double> number(const plat::notation::ObjectNode& node, std::string_view property);
std::optional<std::uint32_t> color(const plat::notation::ObjectNode& node, std::string_view property);

struct GradientStop {
    std::uint32_t color;
    double offset;
    bool operator==(const GradientStop&) const = default;
};
std::vector<GradientStop> gradient(const plat::notation::ObjectNode& node, std::string_view property);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace books
