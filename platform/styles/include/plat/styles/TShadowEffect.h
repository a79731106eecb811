#pragma once
// The part's blurred silhouette in ShadowColor, moved Distance local units towards
// Direction (degrees; 0 is to the right, 90 down) and shown only where the part does not
// cover it, as if it lay behind.

#include "plat/styles/TEffect.h"

namespace plat {

class TShadowEffect : public TEffect {
    PLAT_CLASS(TShadowEffect)
public:
    explicit TShadowEffect(TComponent* owner);

    float Distance() const { return distance_; }
    void SetDistance(float d);
    float Direction() const { return direction_; }
    void SetDirection(float degrees);
    std::uint32_t ShadowColor() const { return color_; }
    void SetShadowColor(std::uint32_t c);

protected:
    void Compose(const Frame& frame) override;
    void RecordValues(gfx::PaintRecord& record) const override { record.put(distance_), record.put(direction_), record.put(color_); }
    float ExtraReach() const override;

private:
    gfx::PointF offset() const;  // local units

    float distance_ = 3, direction_ = 45;
    std::uint32_t color_ = 0xFF000000;
};

}  // namespace plat
