/*
 * Pairs a colour with a place along the gradient, and has one OnChange slot for whoever holds the
 * point.
 */
#pragma once
// One colour stop of a gradient: "Fill.Gradient.Points" items.

#include <cstdint>
#include <functional>

#include "plat/core/ClassBuilder.h"
#include "plat/core/TObject.h"

namespace plat {

class TGradientPoint : public TObject {
    PLAT_CLASS(TGradientPoint)
public:
    TGradientPoint() = default;
    TGradientPoint(std::uint32_t color, float offset) : color_(color), offset_(offset) {}

    std::uint32_t Color() const { return color_; }
    void SetColor(std::uint32_t c);
    float Offset() const { return offset_; }
    void SetOffset(float o);

    std::function<void()> OnChange;

private:
    // Alpha is the top byte, so a default-made point is opaque black at offset 0.
    std::uint32_t color_ = 0xFF000000;
    float offset_ = 0;
};

}  // namespace plat
