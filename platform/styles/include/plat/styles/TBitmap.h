#pragma once
// A picture given as PNG bytes ("Bitmap.PNG"). Decoded once when read; copies of a style
// share the decoded picture.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "plat/core/ClassBuilder.h"
#include "plat/core/TObject.h"
#include "plat/graphics/Bitmap.h"
#include "plat/styles/IClonePayload.h"

namespace plat {

class TBitmap : public TObject, public styles::IClonePayload {
    PLAT_CLASS(TBitmap)
public:
    // False (and the picture unchanged) when the bytes are not a PNG that decodes.
    bool SetPNG(std::span<const std::uint8_t> bytes);

    const std::shared_ptr<const gfx::Bitmap>& Image() const { return image_; }
    void SetImage(std::shared_ptr<const gfx::Bitmap> image);
    bool IsEmpty() const { return !image_; }
    int Width() const { return image_ ? image_->width() : 0; }
    int Height() const { return image_ ? image_->height() : 0; }

    void CopyPayloadTo(TObject& target) const override;

    std::function<void()> OnChange;

private:
    std::shared_ptr<const gfx::Bitmap> image_;
};

}  // namespace plat
