#pragma once
// A style-like text of about the size the application reads at start-up: one outermost
// layout, many style objects with nested parts, 18-decimal numbers, strings, sets,
// gradient collections, small paths and one large picture as a binary block.

#include <cstddef>
#include <string>

namespace bench {

std::string generateStyleText(std::size_t targetBytes, std::size_t pictureBytes);

}  // namespace bench
