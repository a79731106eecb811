#pragma once
#include <vector>

#include "plat/host/Host.h"

namespace plat {

// The application icon's pictures ("icon-256.png" … "icon-16.png" among the linked
// resources), largest first; none when the program carries no icon.
std::vector<host::IconImage> loadWindowIcons();

}  // namespace plat
