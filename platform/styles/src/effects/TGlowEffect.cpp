/*
 * Draws a coloured halo around a part. When the base class needs a new picture, Compose copies the
 * silhouette's coverage, blurs it across the outline, then colours it and keeps only what lies
 * outside the shape.
 */
#include "plat/styles/TGlowEffect.h"

#include "plat/graphics/Blur.h"
#include "plat/graphics/EffectPixels.h"

namespace plat {

namespace {
// A blurred edge is half covered; doubling it makes the halo read as light, not haze.
constexpr float kGlowGain = 2;
}  // namespace

const ClassInfo& TGlowEffect::StaticClass() {
    static const ClassInfo info = ClassBuilder<TGlowEffect>("TGlowEffect", &TEffect::StaticClass())
                                      .creatable()
                                      .color<&TGlowEffect::GlowColor, &TGlowEffect::SetGlowColor>("GlowColor")
                                      .build();
    return info;
}

TGlowEffect::TGlowEffect(TComponent* owner) : TEffect(owner) {
    SetSoftness(0.4f);
    SetEffectOpacity(0.9f);
}

void TGlowEffect::SetGlowColor(std::uint32_t c) {
    if (c == color_) return;
    color_ = c;
    // Needed because the colour is not part of the base's silhouette key: without it the old halo
    // would be reused.
    Changed();
}

void TGlowEffect::Compose(const Frame& f) {
    gfx::Surface& out = f.out.surface();
    gfx::copyCoverage(f.shape, out, gfx::Coverage::Inside);
    // Three passes agree with the base's margin of 3 * blurRadius + 2 pixels or more: radius 4
    // gets at least 14.
    gfx::blur(out, {0, 0, out.width(), out.height()}, f.blurRadius, 3);
    gfx::colourAndMask(out, f.shape, color_, EffectOpacity(), kGlowGain, gfx::Coverage::Outside);
}

}  // namespace plat
