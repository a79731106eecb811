#pragma once
// Turns a notation tree into components: created by class name in stored order, depth
// first, each placed in its parent and given its stored values in stored order; events
// bound after state; references resolved when the whole text is read; every component
// told when loading is complete.

#include <string>
#include <vector>

#include "plat/core/Notation.h"

namespace plat {

class TComponent;
class TElement;
class TObject;

struct LoadOptions {
    // The component whose published fields receive components by name and whose
    // published methods handle events (a form). Null: names are dropped and events skipped.
    TComponent* root = nullptr;
    // Owner of every component created. Null: the root, or the first created object.
    TComponent* owner = nullptr;
};

struct LoadFault {
    int line = 0;
    std::string message;
    std::string describe() const;  // "line 12: unknown class TFoo"
};

struct LoadReport {
    bool ok = true;
    LoadFault error;                      // when !ok
    std::vector<LoadFault> skipped;       // properties not known, or values not taken
    int skippedCount() const { return static_cast<int>(skipped.size()); }
};

// Gives `target` the values of `node` and creates the node's children beneath it.
// `target` is the text's outermost object (a form loading its own definition).
LoadReport loadInto(TElement& target, const notation::ObjectNode& node, const LoadOptions& options);

// Creates the node's object and its whole tree. Returns null, with the reason in `report`,
// when the text is refused (an unknown class, a name the root does not publish...).
TElement* loadNew(const notation::ObjectNode& node, const LoadOptions& options, LoadReport& report);

// Sets one property of `object` by a dotted path ("Fill.Gradient.Points", "Position.X")
// from a notation value. Returns false when the path is unknown or the value does not fit.
bool setPropertyFromValue(TObject& object, std::string_view path, const notation::Value& value);

}  // namespace plat
