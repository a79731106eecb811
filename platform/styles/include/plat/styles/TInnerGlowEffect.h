#pragma once
// A soft band of GlowColor along the inside of the part's outline (the pressed look).

#include "plat/styles/TEffect.h"

namespace plat {

class TInnerGlowEffect : public TEffect {
    PLAT_CLASS(TInnerGlowEffect)
public:
    explicit TInnerGlowEffect(TComponent* owner);

    std::uint32_t GlowColor() const { return color_; }
    void SetGlowColor(std::uint32_t c);

protected:
    void Compose(const Frame& frame) override;
    void RecordValues(gfx::PaintRecord& record) const override { record.put(color_); }

private:
    std::uint32_t color_ = 0xFFFFD700;
};

}  // namespace plat
