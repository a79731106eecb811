/*
 * Holds one shared picture and tells its owner when a different one arrives. PNG bytes, a ready
 * image and a copy from another object all end in SetPicture, which compares, stores and notifies.
 */
#include "plat/styles/TBitmap.h"

namespace plat {

const ClassInfo& TBitmap::StaticClass() {
    static const ClassInfo info = ClassBuilder<TBitmap>("TBitmap", nullptr).binary<&TBitmap::SetPNG>("PNG").build();
    return info;
}

bool TBitmap::SetPNG(std::span<const std::uint8_t> bytes) {
    std::shared_ptr<const gfx::Picture> picture = gfx::Picture::fromPng(bytes);
    // Bytes that give no picture leave the current one in place and raise no OnChange.
    if (!picture) return false;
    SetPicture(std::move(picture));
    return true;
}

void TBitmap::SetImage(std::shared_ptr<const gfx::Bitmap> image) {
    // Images are compared only once the held picture is decoded; otherwise the new one is simply
    // taken.
    if (picture_ && picture_->isDecoded() && picture_->bitmap() == image) return;
    SetPicture(gfx::Picture::of(std::move(image)));
}

void TBitmap::SetPicture(std::shared_ptr<const gfx::Picture> picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    if (OnChange) OnChange();
}

void TBitmap::CopyPayloadTo(TObject& target) const {
    if (auto* other = dynamic_cast<TBitmap*>(&target)) other->SetPicture(picture_);
}

}  // namespace plat
