#include "plat/graphics/FontSetup.h"

#include <fontconfig/fontconfig.h>

namespace plat::gfx {

// Pango asks for the same configuration when its first font map is made; fontconfig keeps
// one per process and hands the loaded one out from then on.
void loadFontConfiguration() { FcInit(); }

}  // namespace plat::gfx
