#pragma once
// Style texts for the tests, and a way to embed texts under keys as the application does.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plat/styles/TStyleBook.h"

namespace styletest {

// Registers `text` under `key` with plat::resources for the rest of the test program.
void embed(const std::string& key, std::string text);

// A book holding `text`; the test checks LastError() itself.
std::unique_ptr<plat::TStyleBook> bookFrom(std::string_view text);

// Wraps style objects (each a complete "object ... end" block, indented by two blanks) in
// the outermost layout a style text has.
std::string styleText(std::string_view objects);

// Binary data as a value: "{", hex lines of 32 bytes at `indent`, "}".
std::string hexBlock(const std::vector<std::uint8_t>& bytes, const std::string& indent);

// A realistic button look: a framed rectangle with a gradient and three triggered
// overlays, a caption, a glyph path and a focus outline.
extern const char* const kButtonStyle;

}  // namespace styletest
