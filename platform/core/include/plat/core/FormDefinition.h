#pragma once
#include <string_view>

#include "plat/core/Loader.h"

namespace plat {

class TElement;

// Reads the stored definition resource `name` and loads it into `root` (a form under
// construction): its own values, then every component in stored order. Throws
// EResourceError naming the line and the fault when the text is missing or refused;
// otherwise returns the report, with what was skipped.
LoadReport LoadFormDefinition(TElement& root, std::string_view name);

}  // namespace plat
