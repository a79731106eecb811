#pragma once
// Copies a style object and everything in it: every published property of every object
// in the subtree, sub-objects and collection items included; immutable payloads (pictures,
// outlines) are shared. A control nested in the style is copied without the style copy
// it wears, which it looks up again itself.

namespace plat {
class TComponent;
class TControl;
class TElement;
}

namespace plat::styles {

// `owner` (may be null) owns the copy; the copy owns its parts, so deleting it deletes them
// all. Null when `source` is not a control that can be created by class.
TControl* CloneStyle(const TElement& source, TComponent* owner);

}  // namespace plat::styles
