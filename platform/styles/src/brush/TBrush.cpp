/*
 * Describes a fill by kind, colour, gradient and bitmap, and turns it into a gfx::Brush on demand.
 * The gradient and bitmap objects are made on first access and report their edits to changed(),
 * which drops the cached gfx brush and notifies the owner. The next ToGfx then builds it anew.
 */
#include "plat/styles/TBrush.h"

namespace plat {

const ClassInfo& TBrush::StaticClass() {
    static const ClassInfo info = ClassBuilder<TBrush>("TBrush", nullptr)
                                      .property<&TBrush::Kind, &TBrush::SetKind>("Kind")
                                      .color<&TBrush::Color, &TBrush::SetColor>("Color")
                                      .lazyObject<&TBrush::Gradient, &TBrush::ExistingGradient>("Gradient")
                                      .lazyObject<&TBrush::Bitmap, &TBrush::ExistingBitmap>("Bitmap")
                                      .build();
    return info;
}

TBrush::TBrush(TBrushKind kind, std::uint32_t color) : kind_(kind), color_(color) {}

TGradient* TBrush::Gradient() const {
    if (!gradient_) {
        gradient_ = std::make_unique<TGradient>();
        // Hooked up after construction, so making the gradient inside this const getter counts as
        // no change. The callback holds this brush's address: a gradient moved to another brush
        // would still notify this one.
        gradient_->OnChange = [this] { const_cast<TBrush*>(this)->changed(); };
    }
    return gradient_.get();
}

TBrushBitmap* TBrush::Bitmap() const {
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBrushBitmap>();
        bitmap_->OnChange = [this] { const_cast<TBrush*>(this)->changed(); };
    }
    return bitmap_.get();
}

void TBrush::SetKind(TBrushKind k) {
    if (k == kind_) return;
    kind_ = k;
    changed();
}

void TBrush::SetColor(std::uint32_t c) {
    if (c == color_) return;
    color_ = c;
    changed();
}

void TBrush::changed() {
    // Marked stale before the callback, so a listener that calls ToGfx at once gets the new
    // values.
    builtValid_ = false;
    if (OnChange) OnChange();
}

const gfx::Brush& TBrush::ToGfx() const {
    if (builtValid_) return built_;
    gfx::Brush b;
    switch (kind_) {
        case TBrushKind::bkSolid: b = gfx::Brush::solid(color_); break;
        case TBrushKind::bkGradient:
            b.kind = gfx::BrushKind::Gradient;
            b.gradient = Gradient()->ToGfx();
            break;
        case TBrushKind::bkBitmap:
            b = gfx::Brush::picture(Bitmap()->Bitmap()->Image(), Bitmap()->GfxWrapMode());
            break;
        // These kinds leave the gfx brush as it was default-constructed, and that result is cached
        // like the others.
        case TBrushKind::bkNone:
        case TBrushKind::bkResource:
        case TBrushKind::bkGrab: break;
    }
    built_ = std::move(b);
    builtValid_ = true;
    return built_;
}

}  // namespace plat
