#pragma once
#include <string>

namespace plat::host {

// The decimal symbol of the user's numeric locale, as the environment (LC_ALL, LC_NUMERIC,
// LANG) names it; "." when that locale cannot be loaded. Leaves the process's own locale
// alone, so number formatting and parsing elsewhere keep working as before.
std::string localeDecimalSymbol();

}  // namespace plat::host
