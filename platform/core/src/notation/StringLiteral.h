#pragma once
// Quoted strings: parts in single quotes ("''" stands for one quote) and character codes
// ("#39", "#$27") glued together, "'It''s'#13#10'done'". Codes are UTF-16 units and are
// written out as UTF-8.

#include <cstddef>
#include <string_view>

namespace plat::notation::detail {

class Arena;

// Reads the string literal starting at text[pos] (a quote or "#") and moves `pos` past it.
// A literal that is a single quoted part without "''" is returned as a view into `text`;
// any other is decoded into `arena`.
std::string_view readStringLiteral(std::string_view text, std::size_t& pos, int line, Arena& arena);

}  // namespace plat::notation::detail
