#pragma once
// A style text without the objects of classes the running build does not know, each left
// out with everything it holds. With every class known it is the text unchanged.

#include <string>
#include <vector>

namespace books {

std::string knownClassesOnly(const std::string& text, std::vector<std::string>* leftOut = nullptr);

}  // namespace books
