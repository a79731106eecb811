/*
 * Shows a whole bitmap in the control's local rectangle by way of styles::drawPicture. The control
 * owns the TBitmap, and a change to it or to a draw setting asks for a repaint, which is held back
 * while the control loads.
 */
#include "plat/styles/TImage.h"

#include "plat/graphics/Canvas.h"

namespace plat {

const ClassInfo& TImage::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TImage>("TImage", &TControl::StaticClass())
            .creatable()
            .object<&TImage::Bitmap>("Bitmap")
            .property<&TImage::WrapMode, &TImage::SetWrapMode>("WrapMode")
            .property<&TImage::DisableInterpolation, &TImage::SetDisableInterpolation>("DisableInterpolation")
            .build();
    return info;
}

TImage::TImage(TComponent* owner) : TControl(owner), bitmap_(std::make_unique<TBitmap>()) {
    SetHitTest(false);
    bitmap_->OnChange = [this] {
        if (!IsLoading()) Repaint();
    };
}

void TImage::SetWrapMode(TImageWrapMode m) {
    // An equal value returns early and costs no repaint.
    if (m == wrapMode_) return;
    wrapMode_ = m;
    if (!IsLoading()) Repaint();
}

void TImage::SetDisableInterpolation(bool d) {
    if (d == disableInterpolation_) return;
    disableInterpolation_ = d;
    if (!IsLoading()) Repaint();
}

void TImage::Paint(gfx::Canvas& canvas) {
    // With no image in the bitmap nothing is drawn.
    if (const auto picture = bitmap_->Image())
        styles::drawPicture(canvas, *picture, LocalRect(), wrapMode_, !disableInterpolation_);
}

}  // namespace plat
