#pragma once
// One key of a key-framed animation: the value at a point of the run (0 the start, 1 the end).

#include "plat/core/ClassBuilder.h"
#include "plat/core/TObject.h"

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

}  // namespace plat
