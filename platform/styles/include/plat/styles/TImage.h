#pragma once
// Shows a picture given as PNG bytes ("Bitmap.PNG"). In a style text it is also the sheet
// that sub-images cut their pieces from.

#include <memory>

#include "plat/scene/TControl.h"
#include "plat/styles/ImageWrapMode.h"
#include "plat/styles/TBitmap.h"

namespace plat {

class TImage : public TControl {
    PLAT_CLASS(TImage)
public:
    explicit TImage(TComponent* owner);

    TBitmap* Bitmap() const { return bitmap_.get(); }
    TImageWrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(TImageWrapMode m);
    // Nearest pixel instead of bilinear filtering when scaled.
    bool DisableInterpolation() const { return disableInterpolation_; }
    void SetDisableInterpolation(bool d);

protected:
    void Paint(gfx::Canvas& canvas) override;

private:
    std::unique_ptr<TBitmap> bitmap_;
    TImageWrapMode wrapMode_ = TImageWrapMode::iwFit;
    bool disableInterpolation_ = false;
};

}  // namespace plat
