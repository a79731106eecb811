#pragma once
// A rectangle with rounded corners and a pointer on one side, as speech bubbles and
// callout panels have. The body gives up CalloutLength on the pointer's side; the pointer is
// CalloutWidth wide at its base, centred on the side, or CalloutOffset from the side's
// leading corner (top or left) when that is not 0.

#include "plat/graphics/Path.h"
#include "plat/styles/TRectangle.h"

namespace plat {

enum class TCalloutPosition : unsigned char { cpTop, cpLeft, cpBottom, cpRight };
PLAT_ENUM_NAMES(TCalloutPosition, "cpTop", "cpLeft", "cpBottom", "cpRight");

class TCalloutRectangle : public TRectangle {
    PLAT_CLASS(TCalloutRectangle)
public:
    explicit TCalloutRectangle(TComponent* owner);

    TCalloutPosition CalloutPosition() const { return position_; }
    void SetCalloutPosition(TCalloutPosition p);
    float CalloutWidth() const { return width_; }
    void SetCalloutWidth(float w);
    float CalloutLength() const { return length_; }
    void SetCalloutLength(float l);
    float CalloutOffset() const { return offset_; }
    void SetCalloutOffset(float o);

    // The outline in own coordinates: body and pointer as one figure.
    gfx::Path Outline() const;

protected:
    void Paint(gfx::Canvas& canvas) override;

private:
    TCalloutPosition position_ = TCalloutPosition::cpTop;
    float width_ = 23, length_ = 11, offset_ = 0;
};

}  // namespace plat
