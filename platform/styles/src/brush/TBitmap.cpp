#include "plat/styles/TBitmap.h"

namespace plat {

const ClassInfo& TBitmap::StaticClass() {
    static const ClassInfo info = ClassBuilder<TBitmap>("TBitmap", nullptr).binary<&TBitmap::SetPNG>("PNG").build();
    return info;
}

bool TBitmap::SetPNG(std::span<const std::uint8_t> bytes) {
    std::shared_ptr<gfx::Bitmap> decoded = gfx::Bitmap::fromPng(bytes);
    if (!decoded) return false;
    SetImage(std::move(decoded));
    return true;
}

void TBitmap::SetImage(std::shared_ptr<const gfx::Bitmap> image) {
    if (image == image_) return;
    image_ = std::move(image);
    if (OnChange) OnChange();
}

void TBitmap::CopyPayloadTo(TObject& target) const {
    if (auto* other = dynamic_cast<TBitmap*>(&target)) other->SetImage(image_);
}

}  // namespace plat
