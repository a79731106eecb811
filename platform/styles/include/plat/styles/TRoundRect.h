#pragma once
// A rectangle whose chosen corners are rounded by half its shorter side.

#include "plat/styles/TRectangle.h"

namespace plat {

class TRoundRect : public TShape {
    PLAT_CLASS(TRoundRect)
public:
    explicit TRoundRect(TComponent* owner);

    TCorners Corners() const { return corners_; }
    void SetCorners(TCorners c);

protected:
    void Paint(gfx::Canvas& canvas) override;

private:
    TCorners corners_ = kAllCorners;
};

}  // namespace plat
