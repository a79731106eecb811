#pragma once
#include <string>
#include <vector>

namespace install_test {

// Where a copyright file breaks Debian's machine-readable format (copyright-format 1.0),
// one line each; none for a sound file.
std::vector<std::string> copyrightFormatFaults(const std::string& text);

}  // namespace install_test
