// The application icon's pictures become resources the window can find.
#include "embedded_app_icon.h"
#include "plat/core/Resources.h"

namespace {
const bool registered = (plat::resources::addProvider(&embedded_app_icon), true);
}  // namespace
