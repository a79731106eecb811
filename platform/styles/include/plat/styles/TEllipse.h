#pragma once
// An ellipse filling the object's rectangle.

#include "plat/styles/TShape.h"

namespace plat {

class TEllipse : public TShape {
    PLAT_CLASS(TEllipse)
public:
    explicit TEllipse(TComponent* owner);

protected:
    void Paint(gfx::Canvas& canvas) override;
};

}  // namespace plat
