/*
 * Pairs a bitmap with the way it fills an area, and passes changes of either on through one
 * OnChange.
 */
#include "plat/styles/TBrushBitmap.h"

namespace plat {

const ClassInfo& TBrushBitmap::StaticClass() {
    static const ClassInfo info = ClassBuilder<TBrushBitmap>("TBrushBitmap", nullptr)
                                      .object<&TBrushBitmap::Bitmap>("Bitmap")
                                      .property<&TBrushBitmap::WrapMode, &TBrushBitmap::SetWrapMode>("WrapMode")
                                      .build();
    return info;
}

TBrushBitmap::TBrushBitmap() : bitmap_(std::make_unique<TBitmap>()) {
    bitmap_->OnChange = [this] {
        // OnChange is read when the bitmap changes, not when this is set up, so the owner may
        // assign it after construction.
        if (OnChange) OnChange();
    };
}

void TBrushBitmap::SetWrapMode(TWrapMode m) {
    if (m == wrapMode_) return;
    wrapMode_ = m;
    if (OnChange) OnChange();
}

gfx::Brush::WrapMode TBrushBitmap::GfxWrapMode() const {
    switch (wrapMode_) {
        case TWrapMode::iwTileOriginal: return gfx::Brush::WrapMode::TileOriginal;
        case TWrapMode::iwTileStretch: return gfx::Brush::WrapMode::TileStretch;
        // iwTile, like a value outside the enumeration, ends at Tile below.
        case TWrapMode::iwTile: break;
    }
    return gfx::Brush::WrapMode::Tile;
}

}  // namespace plat
