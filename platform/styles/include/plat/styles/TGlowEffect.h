#pragma once
// A soft halo in GlowColor around the part's outline, drawn only outside it (the focus glow).

#include "plat/styles/TEffect.h"

namespace plat {

class TGlowEffect : public TEffect {
    PLAT_CLASS(TGlowEffect)
public:
    explicit TGlowEffect(TComponent* owner);

    std::uint32_t GlowColor() const { return color_; }
    void SetGlowColor(std::uint32_t c);

protected:
    void Compose(const Frame& frame) override;
    void RecordValues(gfx::PaintRecord& record) const override { record.put(color_); }

private:
    std::uint32_t color_ = 0xFFFFD700;
};

}  // namespace plat
