/*
 * Draws a bitmap into a box in the way a wrap mode asks. The mode is turned into a source
 * rectangle in picture pixels and a target rectangle around the box, and one canvas call does the
 * drawing; tiling fills the box with a picture brush instead. TImage and TSubImage both paint
 * through it.
 */
#include <algorithm>

#include "plat/graphics/Bitmap.h"
#include "plat/graphics/Canvas.h"
#include "plat/styles/ImageWrapMode.h"

namespace plat::styles {

void drawPicture(gfx::Canvas& canvas, const gfx::Bitmap& picture, const gfx::RectF& box, TImageWrapMode mode,
                 bool smooth) {
    const float pw = static_cast<float>(picture.width()), ph = static_cast<float>(picture.height());
    // The fit cases below divide by pw and ph, so an empty picture has to stop here.
    if (pw <= 0 || ph <= 0 || box.isEmpty()) return;
    const gfx::RectF whole{0, 0, pw, ph};
    switch (mode) {
        case TImageWrapMode::iwStretch: canvas.drawBitmap(picture, whole, box, 1, smooth); return;
        case TImageWrapMode::iwOriginal:
        case TImageWrapMode::iwCenter: {
            // At its own size; what does not fit is cut off.
            const float w = std::min(pw, box.width()), h = std::min(ph, box.height());
            // On each axis either the target is moved in or the source is. A picture 100 wide in a
            // box 140 wide gives w = 100, dx = 20, sx = 0; in a box 60 wide it gives w = 60, dx =
            // 0, sx = 20, the middle of the picture.
            const float dx = mode == TImageWrapMode::iwCenter ? (box.width() - w) / 2 : 0;
            const float dy = mode == TImageWrapMode::iwCenter ? (box.height() - h) / 2 : 0;
            const float sx = mode == TImageWrapMode::iwCenter ? (pw - w) / 2 : 0;
            const float sy = mode == TImageWrapMode::iwCenter ? (ph - h) / 2 : 0;
            canvas.drawBitmap(picture, gfx::RectF::fromSize(sx, sy, w, h),
                              gfx::RectF::fromSize(box.left + dx, box.top + dy, w, h), 1, smooth);
            return;
        }
        case TImageWrapMode::iwFit:
        case TImageWrapMode::iwPlace: {
            float k = std::min(box.width() / pw, box.height() / ph);
            // iwPlace shrinks but does not enlarge: 50 by 50 in a 200 by 100 box gives k = 2, cut
            // to 1.
            if (mode == TImageWrapMode::iwPlace) k = std::min(k, 1.0f);
            const float w = pw * k, h = ph * k;
            const gfx::PointF c = box.center();
            canvas.drawBitmap(picture, whole, {c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2}, 1, smooth);
            return;
        }
        case TImageWrapMode::iwTile: {
            // A picture brush repeats it without one call per tile.
            std::shared_ptr<const gfx::Bitmap> shared(std::shared_ptr<const gfx::Bitmap>{}, &picture);
            // `shared` points at the picture without owning it, so the picture must outlive the
            // brush.
            canvas.fillRect(box, gfx::Brush::picture(shared, gfx::Brush::WrapMode::Tile));
            return;
        }
    }
}

}  // namespace plat::styles
