/*
 * Asks a temporary locale object, built from the environment's numeric settings, for its radix
 * character, and copies that text before freeing the object.
 */
#include "LocaleDecimalSymbol.h"

#include <langinfo.h>
#include <locale.h>

namespace plat::host {

std::string localeDecimalSymbol() {
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return ".";
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    std::string symbol = radix != nullptr ? radix : "";
    freelocale(user);
    return symbol.empty() ? "." : symbol;
}

}  // namespace plat::host
