/*
 * Draws a blurred, coloured copy of a part's silhouette, shifted by a distance and an angle.
 * offset() turns these into a vector in the part's units, which ExtraReach reports so the base
 * widens its margin, and which Compose uses to place the copy. Only what falls outside the part is
 * kept.
 */
#include "plat/styles/TShadowEffect.h"

#include <cmath>
#include <numbers>

#include "plat/graphics/Blur.h"
#include "plat/graphics/EffectPixels.h"

namespace plat {

const ClassInfo& TShadowEffect::StaticClass() {
    using S = TShadowEffect;
    static const ClassInfo info = ClassBuilder<S>("TShadowEffect", &TEffect::StaticClass())
                                      .creatable()
                                      .property<&S::Distance, &S::SetDistance>("Distance")
                                      .property<&S::Direction, &S::SetDirection>("Direction")
                                      .color<&S::ShadowColor, &S::SetShadowColor>("ShadowColor")
                                      .build();
    return info;
}

TShadowEffect::TShadowEffect(TComponent* owner) : TEffect(owner) {
    SetSoftness(0.3f);
    SetEffectOpacity(0.6f);
}

void TShadowEffect::SetDistance(float d) {
    if (d == distance_) return;
    // The old area must be marked while the old distance still sets its size; Changed then deals
    // with the new one.
    InvalidateArea();
    distance_ = d;
    Changed();
}

void TShadowEffect::SetDirection(float degrees) {
    if (degrees == direction_) return;
    InvalidateArea();
    direction_ = degrees;
    Changed();
}

void TShadowEffect::SetShadowColor(std::uint32_t c) {
    if (c == color_) return;
    color_ = c;
    Changed();
}

gfx::PointF TShadowEffect::offset() const {
    // A value that is not finite gives no shift, so the shadow lies straight behind the part.
    if (!std::isfinite(distance_) || !std::isfinite(direction_)) return {};
    const double radians = static_cast<double>(direction_) * std::numbers::pi / 180.0;
    // Degrees count from the x axis towards y: distance 3 at direction 90 gives about (0, 3).
    return {static_cast<float>(distance_ * std::cos(radians)), static_cast<float>(distance_ * std::sin(radians))};
}

float TShadowEffect::ExtraReach() const {
    const gfx::PointF d = offset();
    // The margin is equal on all sides, so the longer axis is enough: a shift of (3, 4) needs 4,
    // not the diagonal 5.
    return std::max(std::fabs(d.x), std::fabs(d.y));
}

void TShadowEffect::Compose(const Frame& f) {
    const gfx::PointF d = offset();
    // The shift comes after the change to pixels, hence the factor: (0, 3) at scale 2 moves the
    // copy 6 pixels.
    PaintSilhouette(f.out, f.partToPixels * gfx::Matrix::translation(d.x * f.scale, d.y * f.scale));
    gfx::Surface& out = f.out.surface();
    gfx::copyCoverage(out, out, gfx::Coverage::Inside);
    gfx::blur(out, {0, 0, out.width(), out.height()}, f.blurRadius, 3);
    gfx::colourAndMask(out, f.shape, color_, EffectOpacity(), 1, gfx::Coverage::Outside);
}

}  // namespace plat
