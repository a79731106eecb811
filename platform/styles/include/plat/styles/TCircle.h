#pragma once
// A circle centred in the object's rectangle, as wide as its shorter side.

#include "plat/styles/TShape.h"

namespace plat {

class TCircle : public TShape {
    PLAT_CLASS(TCircle)
public:
    explicit TCircle(TComponent* owner);

protected:
    void Paint(gfx::Canvas& canvas) override;
};

}  // namespace plat
