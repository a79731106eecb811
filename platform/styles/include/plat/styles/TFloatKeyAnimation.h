#pragma once
// Drives a number property through key values: Keys items give the value at a point of
// the run (Key 0 at the start, 1 at the end); between keys the value is blended.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "plat/styles/IClonePayload.h"
#include "plat/styles/TAnimation.h"

namespace plat {

class TFloatKey : public TObject {
    PLAT_CLASS(TFloatKey)
public:
    float Key() const { return key_; }
    void SetKey(float k) { key_ = k; }
    float Value() const { return value_; }
    void SetValue(float v) { value_ = v; }

private:
    float key_ = 0, value_ = 0;
};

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
