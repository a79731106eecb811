// Painting and invalidation: a control draws its own content, then its children, through
// its composed transform; what changed is reported to the window as damage.

#include "plat/scene/Scene.h"
#include "plat/scene/TControl.h"

namespace plat {

void TControl::PaintTo(gfx::Canvas& canvas, const gfx::RectF& dirty) {
    if (!visible_ || opacity_ <= 0) return;
    painted_ = PaintBounds();
    if (!painted_.intersects(dirty)) return;
    canvas.save();
    canvas.setMatrix(AbsoluteMatrix());
    const bool layered = opacity_ < 1;
    if (layered) canvas.beginLayer(opacity_);
    Paint(canvas);
    if (clipChildren_) canvas.clipRect(LocalRect());
    for (TElement* e : Children())
        if (auto* c = dynamic_cast<TControl*>(e)) c->PaintTo(canvas, dirty);
    canvas.setMatrix(AbsoluteMatrix());
    AfterPaint(canvas);
    if (layered) canvas.endLayer();
    canvas.restore();
}

void TControl::Repaint() {
    if (!visible_) return;
    if (IScene* scene = Scene()) {
        const float m = PaintMargin();
        scene->InvalidateRect(AbsoluteMatrix().mapRect({-m, -m, width_ + m, height_ + m}));
    }
}

void TControl::InvalidateArea() {
    if (!visible_) return;
    if (IScene* scene = Scene()) scene->InvalidateRect(PaintBounds());
}

}  // namespace plat
