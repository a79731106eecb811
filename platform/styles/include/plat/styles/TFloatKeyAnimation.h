#pragma once
// Drives a number property through key values: Keys items give the value at a point of
// the run (Key 0 at the start, 1 at the end); between keys the value is blended.

#include <memory>
#include <optional>
#include <vector>

#include "plat/styles/IClonePayload.h"
#include "plat/styles/TAnimation.h"
#include "plat/styles/TFloatKey.h"

namespace plat {

class TFloatKeyAnimation : public TAnimation, public styles::IClonePayload {
    PLAT_CLASS(TFloatKeyAnimation)
public:
    explicit TFloatKeyAnimation(TComponent* owner);
    ~TFloatKeyAnimation() override;

    int KeyCount() const { return static_cast<int>(keys_.size()); }
    TFloatKey* Keys(int index) const;  // null outside 0..KeyCount()-1
    void ClearKeys() { keys_.clear(); }
    TFloatKey* AddKey();
    void KeysDone();

    // The value at `t` of the run; nullopt without keys.
    std::optional<float> ValueAt(float t) const;

    std::vector<const TObject*> CollectionItems(std::string_view name) const override;

protected:
    void ApplyValue(float t) override;

private:
    std::vector<std::unique_ptr<TFloatKey>> keys_;
};

}  // namespace plat
