// The window's painting: damage collected from its controls, looks prepared, and only the
// damaged area drawn and presented.

#include "form/FormTree.h"
#include "menu/MenuBar.h"
#include "plat/controls/TForm.h"
#include "plat/graphics/Brush.h"

namespace plat {

void TForm::InvalidateRect(const gfx::RectF& area) {
    if (!canvas_) return;
    const gfx::RectF window{0, 0, static_cast<float>(canvas_->width()), static_cast<float>(canvas_->height())};
    // A pixel of anti-aliasing on either side.
    dirty_ = dirty_.united(area.inflated(1, 1).intersected(window));
}

void TForm::prepareStyles(TControl& control) {
    if (!control.Visible()) return;
    if (auto* s = dynamic_cast<TStyledControl*>(&control)) s->ApplyStyleLookup();
    for (TElement* e : control.Children())
        if (auto* c = dynamic_cast<TControl*>(e)) prepareStyles(*c);
}

void TForm::Paint(gfx::Canvas&) {}

bool TForm::PaintPending() {
    if (!canvas_ || !Host() || window_ == host::kNoWindow) return false;
    // A control waiting for its look has invalidated itself, so an idle window walks nothing.
    if (!dirty_.isEmpty()) prepareStyles(*this);
    if (dirty_.isEmpty()) {
        if (!needsPresent_) return false;
        needsPresent_ = false;
        host::PixelView view{canvas_->pixels(), canvas_->width(), canvas_->height(), canvas_->stride()};
        Host()->present(window_, view, {});
        return true;
    }
    needsPresent_ = false;
    const host::IntRect r = [&] {
        const gfx::IntRect i = dirty_.roundedOut();
        return host::IntRect{i.left, i.top, i.width(), i.height()};
    }();
    const gfx::RectF area{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.width),
                          static_cast<float>(r.y + r.height)};
    dirty_ = {};
    gfx::Canvas& canvas = *canvas_;
    canvas.save();
    canvas.clipRect(area);
    canvas.fillRect(area, gfx::Brush::solid(0xFFFFFFFF));
    PaintTo(canvas, area);
    if (menuBar_) menuBar_->paint(canvas);
    canvas.restore();
    // Painting may have invalidated again (a style applied late); that goes in the next frame.
    const host::IntRect rects[] = {r};
    host::PixelView view{canvas.pixels(), canvas.width(), canvas.height(), canvas.stride()};
    Host()->present(window_, view, rects);
    return true;
}

}  // namespace plat
