/*
 * Defines the ways a control can be aligned within its parent, each paired with its name as text;
 * a control starts out as alNone.
 */
#pragma once
#include "plat/core/EnumInfo.h"

namespace plat {

enum class TAlignLayout : unsigned char {
    alNone, alTop, alLeft, alRight, alBottom, alMostTop, alMostBottom, alMostLeft, alMostRight,
    alClient, alContents, alCenter, alVertCenter, alHorzCenter, alHorizontal, alVertical,
    alScale, alFit, alFitLeft, alFitRight,
};
// The names stand in the enumerators' order, so a new value needs its name at the same place.
PLAT_ENUM_NAMES(TAlignLayout, "alNone", "alTop", "alLeft", "alRight", "alBottom", "alMostTop", "alMostBottom",
                "alMostLeft", "alMostRight", "alClient", "alContents", "alCenter", "alVertCenter", "alHorzCenter",
                "alHorizontal", "alVertical", "alScale", "alFit", "alFitLeft", "alFitRight");

}  // namespace plat
