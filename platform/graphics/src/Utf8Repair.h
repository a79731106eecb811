#pragma once
#include <string>
#include <string_view>

namespace plat::gfx {

// Pango refuses invalid UTF-8 and stops at NUL. Each offending byte becomes one "?", so the
// repaired text has the same byte length and byte indexes map one to one.
std::string repairUtf8(std::string_view text);

}  // namespace plat::gfx
