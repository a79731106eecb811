#pragma once
// The gradient of a brush: colour stops along a line (or out from the centre), the line
// given relative to the filled rectangle.

#include <functional>
#include <memory>
#include <vector>

#include "plat/core/TPosition.h"
#include "plat/graphics/Brush.h"
#include "plat/styles/IClonePayload.h"
#include "plat/styles/TGradientPoint.h"

namespace plat {

enum class TGradientStyle : unsigned char { gsLinear, gsRadial };
PLAT_ENUM_NAMES(TGradientStyle, "gsLinear", "gsRadial");

class TGradient : public TObject, public styles::IClonePayload {
    PLAT_CLASS(TGradient)
public:
    // Black at the top to white at the bottom until the text says otherwise.
    TGradient();

    TGradientStyle Style() const { return style_; }
    void SetStyle(TGradientStyle s);
    TPosition* StartPosition() const { return &start_; }
    TPosition* StopPosition() const { return &stop_; }

    int PointCount() const { return defaultPoints_ ? 2 : static_cast<int>(points_.size()); }
    TGradientPoint* Point(int index) const;  // null outside 0..PointCount()-1
    void ClearPoints();
    TGradientPoint* AddPoint();
    void PointsDone() { changed(); }

    gfx::Gradient ToGfx() const;

    std::vector<const TObject*> CollectionItems(std::string_view name) const override;

    std::function<void()> OnChange;

private:
    void changed();
    void watch(TGradientPoint& point);
    // The two points every gradient starts with, made when first asked for: most texts
    // replace them with their own before anyone looks.
    void makeDefaultPoints() const;

    TGradientStyle style_ = TGradientStyle::gsLinear;
    mutable TPosition start_;  // mutable: the const accessors hand them out
    mutable TPosition stop_;
    mutable std::vector<std::unique_ptr<TGradientPoint>> points_;
    mutable bool defaultPoints_ = true;  // black at 0 and white at 1, not made yet
};

}  // namespace plat
