#pragma once
// Grid layouts in looks share the enumeration, so it lives with the style objects.
#include "plat/styles/TOrientation.h"
