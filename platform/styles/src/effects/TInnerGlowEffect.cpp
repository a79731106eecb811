/*
 * Draws a glow along the inside of a part's outline. It runs the same steps as TGlowEffect with
 * the two coverage choices swapped: the outside is blurred and the inside is kept.
 */
#include "plat/styles/TInnerGlowEffect.h"

#include "plat/graphics/Blur.h"
#include "plat/graphics/EffectPixels.h"

namespace plat {

namespace {
// Lifts an edge blurred to half coverage back to full: 0.5 * 2 = 1, before opacity.
constexpr float kGlowGain = 2;
}  // namespace

const ClassInfo& TInnerGlowEffect::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TInnerGlowEffect>("TInnerGlowEffect", &TEffect::StaticClass())
            .creatable()
            .color<&TInnerGlowEffect::GlowColor, &TInnerGlowEffect::SetGlowColor>("GlowColor")
            .build();
    return info;
}

TInnerGlowEffect::TInnerGlowEffect(TComponent* owner) : TEffect(owner) {
    SetSoftness(0.4f);
    SetEffectOpacity(0.9f);
}

void TInnerGlowEffect::SetGlowColor(std::uint32_t c) {
    if (c == color_) return;
    color_ = c;
    Changed();
}

// The blurred outside of the shape reaches in across its outline; only that inner band is kept.
void TInnerGlowEffect::Compose(const Frame& f) {
    gfx::Surface& out = f.out.surface();
    gfx::copyCoverage(f.shape, out, gfx::Coverage::Outside);
    // The blur needs the empty margin around the part: for a part that fills its rectangle, that
    // margin is the only outside there is to spread inwards.
    gfx::blur(out, {0, 0, out.width(), out.height()}, f.blurRadius, 3);
    gfx::colourAndMask(out, f.shape, color_, EffectOpacity(), kGlowGain, gfx::Coverage::Inside);
}

}  // namespace plat
