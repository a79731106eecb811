/*
 * One colour stop of a gradient, raising OnChange when its colour or offset changes. Offsets are
 * stored as given, neither clamped nor sorted against other points.
 */
#include "plat/styles/TGradientPoint.h"

namespace plat {

const ClassInfo& TGradientPoint::StaticClass() {
    static const ClassInfo info = ClassBuilder<TGradientPoint>("TGradientPoint", nullptr)
                                      .color<&TGradientPoint::Color, &TGradientPoint::SetColor>("Color")
                                      .property<&TGradientPoint::Offset, &TGradientPoint::SetOffset>("Offset")
                                      .build();
    return info;
}

void TGradientPoint::SetColor(std::uint32_t c) {
    if (c == color_) return;
    color_ = c;
    if (OnChange) OnChange();
}

void TGradientPoint::SetOffset(float o) {
    // NaN differs even from itself, so setting it repeatedly notifies each time.
    if (o == offset_) return;
    offset_ = o;
    if (OnChange) OnChange();
}

}  // namespace plat
