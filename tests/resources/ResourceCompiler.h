#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Compiles a resource script with windres into .res bytes. The C preprocessor
// is named explicitly because the cross binutils would otherwise look for a
// MinGW gcc to preprocess with. Throws std::runtime_error with windres's own
// messages when it is missing or rejects the script.
std::vector<std::uint8_t> compileResourceScript(const std::string& windres, const std::filesystem::path& script);
