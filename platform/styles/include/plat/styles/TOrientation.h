#pragma once
// Along which axis a control or a container runs: grid layouts in looks as well as track
// bars, progress bars and scroll bars.

#include "plat/core/EnumInfo.h"

namespace plat {

enum class TOrientation : unsigned char { orHorizontal, orVertical };
PLAT_ENUM_NAMES(TOrientation, "orHorizontal", "orVertical");

}  // namespace plat
