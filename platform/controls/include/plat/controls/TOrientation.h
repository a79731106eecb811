#pragma once
#include "plat/core/EnumInfo.h"

namespace plat {

enum class TOrientation : unsigned char { orHorizontal, orVertical };
PLAT_ENUM_NAMES(TOrientation, "orHorizontal", "orVertical");

}  // namespace plat
