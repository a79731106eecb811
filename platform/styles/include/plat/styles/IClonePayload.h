#pragma once
// Published state that the property accessors cannot read back: the items of a collection
// and binary payloads (pictures, paths). A class holding such state implements this so
// that a style copy gets it too; immutable data is shared, not copied.

#include <string_view>
#include <vector>

namespace plat {
class TObject;
}

namespace plat::styles {

class IClonePayload {
public:
    // The items of the collection property `name`, in order.
    virtual std::vector<const TObject*> CollectionItems(std::string_view name) const {
        (void)name;
        return {};
    }
    // Gives `target`, an object of the same class, what no accessor carries.
    virtual void CopyPayloadTo(TObject& target) const { (void)target; }

protected:
    ~IClonePayload() = default;
};

}  // namespace plat::styles
