#pragma once
// What fills a shape, as the style texts describe it ("Fill.Kind", "Fill.Color",
// "Fill.Gradient..."). Painting takes the graphics brush built from it, which is kept
// until a value changes.

#include <cstdint>
#include <functional>
#include <memory>

#include "plat/graphics/Brush.h"
#include "plat/styles/TBrushBitmap.h"
#include "plat/styles/TGradient.h"

namespace plat {

// bkResource and bkGrab paint nothing here: resource brushes are not resolved.
enum class TBrushKind : unsigned char { bkNone, bkSolid, bkGradient, bkBitmap, bkResource, bkGrab };
PLAT_ENUM_NAMES(TBrushKind, "bkNone", "bkSolid", "bkGradient", "bkBitmap", "bkResource", "bkGrab");

class TBrush : public TObject {
    PLAT_CLASS(TBrush)
public:
    TBrush(TBrushKind kind = TBrushKind::bkSolid, std::uint32_t color = 0xFFFFFFFF);

    TBrushKind Kind() const { return kind_; }
    void SetKind(TBrushKind k);
    std::uint32_t Color() const { return color_; }
    void SetColor(std::uint32_t c);
    // Built when first asked for: most brushes are solid and never need either.
    TGradient* Gradient() const;
    TBrushBitmap* Bitmap() const;
    TGradient* ExistingGradient() const { return gradient_.get(); }
    TBrushBitmap* ExistingBitmap() const { return bitmap_.get(); }

    // The brush to paint with; rebuilt only after a change.
    const gfx::Brush& ToGfx() const;
    // Painting with it changes no pixel.
    bool IsInvisible() const { return ToGfx().isInvisible(); }

    std::function<void()> OnChange;

protected:
    void changed();

private:
    TBrushKind kind_;
    std::uint32_t color_;
    mutable std::unique_ptr<TGradient> gradient_;
    mutable std::unique_ptr<TBrushBitmap> bitmap_;
    mutable gfx::Brush built_;
    mutable bool builtValid_ = false;
};

}  // namespace plat
