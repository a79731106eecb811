#pragma once
// Values that stand whole on their property line: identifiers, integers, numbers,
// strings and sets. Binary blocks and collections span lines and are read by the tree
// builder.

#include <string_view>

namespace plat::notation {
struct Value;
}

namespace plat::notation::detail {

class Arena;

// Reads `text` (the part after "=", without surrounding blanks) into `value`. Anything
// left over after the value is a fault.
void lexScalarValue(std::string_view text, int line, Arena& arena, Value& value);

}  // namespace plat::notation::detail
