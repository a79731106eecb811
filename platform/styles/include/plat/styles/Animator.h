#pragma once
// Style animations run on the application's animation clock, which each window hands to
// the looks of its controls.

#include "plat/scene/AnimationClock.h"

namespace plat::styles {
using Animator = ::plat::AnimationClock;
}  // namespace plat::styles
