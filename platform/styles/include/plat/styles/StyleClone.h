#pragma once
// Copies a style object and everything in it: every published property of every object
// in the subtree, sub-objects and collection items included; immutable payloads (pictures,
// outlines) are shared. A control nested in the style is copied without the style copy
// it wears, which it looks up again itself.

#include <memory>

#include "plat/scene/TControl.h"

namespace plat::styles {

// The caller owns the copy and the copy owns its parts, so dropping it deletes them all.
// Null when `source` is not a control that can be created by class.
std::unique_ptr<TControl> CloneStyle(const TElement& source);

}  // namespace plat::styles
