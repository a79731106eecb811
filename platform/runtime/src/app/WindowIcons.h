#pragma once
#include <vector>

#include "plat/host/Host.h"

namespace plat {

// The application icon's pictures ("icon-256.argb" … "icon-16.argb" among the linked
// resources), largest first; none when the program carries no icon.
std::vector<host::IconImage> loadWindowIcons();

}  // namespace plat
