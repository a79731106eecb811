#include "plat/graphics/FontSetup.h"

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

namespace plat::gfx {

// Pango asks for the same configuration when its first font map is made; fontconfig keeps
// one per process and hands the loaded one out from then on.
void loadFontConfiguration() { FcInit(); }

// Pango keeps the first answer for the life of the process.
void settleTextLanguage() { (void)pango_language_get_default(); }

}  // namespace plat::gfx
