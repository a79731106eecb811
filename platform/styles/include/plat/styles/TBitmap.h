#pragma once
// A picture given as PNG bytes ("Bitmap.PNG"). Checked when read and decoded when first
// drawn; copies of a style share the picture, and so its decoded pixels.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "plat/core/ClassBuilder.h"
#include "plat/core/TObject.h"
#include "plat/graphics/Bitmap.h"
#include "plat/graphics/Picture.h"
#include "plat/styles/IClonePayload.h"

namespace plat {

class TBitmap : public TObject, public styles::IClonePayload {
    PLAT_CLASS(TBitmap)
public:
    // False (and the picture unchanged) when the bytes are not a well-formed PNG or the
    // picture is larger than a window can afford (gfx::Picture's limits).
    bool SetPNG(std::span<const std::uint8_t> bytes);

    // The decoded pixels: decoding happens here, on the first call. Null when empty.
    std::shared_ptr<const gfx::Bitmap> Image() const { return picture_ ? picture_->bitmap() : nullptr; }
    void SetImage(std::shared_ptr<const gfx::Bitmap> image);
    // The picture without decoding it.
    const std::shared_ptr<const gfx::Picture>& Picture() const { return picture_; }
    void SetPicture(std::shared_ptr<const gfx::Picture> picture);
    bool IsEmpty() const { return !picture_; }
    int Width() const { return picture_ ? picture_->width() : 0; }
    int Height() const { return picture_ ? picture_->height() : 0; }

    void CopyPayloadTo(TObject& target) const override;

    std::function<void()> OnChange;

private:
    std::shared_ptr<const gfx::Picture> picture_;
};

}  // namespace plat
