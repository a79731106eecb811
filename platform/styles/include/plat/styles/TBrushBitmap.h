#pragma once
// The picture of a bitmap brush and how it covers the filled rectangle.

#include <functional>
#include <memory>

#include "plat/graphics/Brush.h"
#include "plat/styles/TBitmap.h"

namespace plat {

enum class TWrapMode : unsigned char { iwTile, iwTileOriginal, iwTileStretch };
PLAT_ENUM_NAMES(TWrapMode, "iwTile", "iwTileOriginal", "iwTileStretch");

class TBrushBitmap : public TObject {
    PLAT_CLASS(TBrushBitmap)
public:
    TBrushBitmap();

    TBitmap* Bitmap() const { return bitmap_.get(); }
    TWrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(TWrapMode m);
    gfx::Brush::WrapMode GfxWrapMode() const;

    std::function<void()> OnChange;

private:
    std::unique_ptr<TBitmap> bitmap_;
    TWrapMode wrapMode_ = TWrapMode::iwTile;
};

}  // namespace plat
