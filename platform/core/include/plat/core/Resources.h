#pragma once
// Named read-only data linked into the executable (the window definition, style texts,
// icons). Layers above register where their data can be found; nothing is read from disk.

#include <string_view>

namespace plat::resources {

using Provider = std::string_view (*)(std::string_view key);

void addProvider(Provider provider);
// The bytes of the resource, or an empty view when no provider has it.
std::string_view find(std::string_view key);

}  // namespace plat::resources
