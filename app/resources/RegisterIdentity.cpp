// The application id (the installed desktop entry's name) becomes a resource the window
// system's host is given.
#include "embedded_app_identity.h"
#include "plat/core/Resources.h"

namespace {
const bool registered = (plat::resources::addProvider(&embedded_app_identity), true);
}  // namespace
