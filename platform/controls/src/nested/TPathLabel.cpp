/*
 * Paints a vector outline over the control's look, filled with a brush from the style or, failing
 * that, its own fill. ApplyStyle borrows the style's brush and FreeStyle drops it; AfterPaint
 * picks the brush and maps the outline into the rectangle that OutlineTarget works out from the
 * wrap mode.
 */
#include "plat/controls/TPathLabel.h"

#include <algorithm>

#include "plat/styles/TBrushObject.h"

namespace plat {

const ClassInfo& TPathLabel::StaticClass() {
    using P = TPathLabel;
    static const ClassInfo info = ClassBuilder<P>("TPathLabel", &TStyledControl::StaticClass())
                                      .creatable()
                                      .object<&P::Data>("Data")
                                      .property<&P::WrapMode, &P::SetWrapMode>("WrapMode")
                                      .object<&P::Fill>("Fill")
                                      .build();
    return info;
}

TPathLabel::TPathLabel(TComponent* owner)
    : TStyledControl(owner),
      data_(std::make_unique<TPathData>()),
      fill_(std::make_unique<TBrush>(TBrushKind::bkSolid, 0xFF000000)) {
    SetHitTest(false);
    data_->OnChange = [this] { Repaint(); };
    fill_->OnChange = [this] { Repaint(); };
}

TPathLabel::~TPathLabel() = default;

void TPathLabel::SetWrapMode(TPathWrapMode m) {
    if (m == wrapMode_) return;
    wrapMode_ = m;
    Repaint();
}

void TPathLabel::ApplyStyle() {
    TStyledControl::ApplyStyle();
    const auto* foreground = FindStylePart<TBrushObject>("foreground");
    foreground_ = foreground ? foreground->Brush() : nullptr;
}

void TPathLabel::FreeStyle() {
    // Cleared before the base call, because the brush belongs to a style part and must not be used
    // once the style is let go.
    foreground_ = nullptr;
    TStyledControl::FreeStyle();
}

gfx::RectF TPathLabel::OutlineTarget() const {
    const gfx::RectF box = LocalRect();
    const gfx::RectF outline = data_->Bounds();
    switch (wrapMode_) {
        case TPathWrapMode::pwOriginal: return outline;
        case TPathWrapMode::pwStretch: return box;
        case TPathWrapMode::pwFit: break;
    }
    const float w = outline.width(), h = outline.height();
    // The smaller ratio wins, so the outline keeps its proportions: 20 by 10 in a box of 100 by 30
    // gives min(5, 3) = 3, hence 60 by 30, centred. A straight line has one zero side and is
    // scaled by the other, which avoids dividing by zero.
    float k = 1;
    if (w > 0 && h > 0) k = std::min(box.width() / w, box.height() / h);
    else if (w > 0) k = box.width() / w;
    else if (h > 0) k = box.height() / h;
    const gfx::PointF c = box.center();
    return {c.x - w * k / 2, c.y - h * k / 2, c.x + w * k / 2, c.y + h * k / 2};
}

void TPathLabel::AfterPaint(gfx::Canvas& canvas) {
    TStyledControl::AfterPaint(canvas);
    const gfx::Path* path = data_->Path();
    if (!path || path->isEmpty()) return;
    const TBrush& brush = foreground_ ? *foreground_ : *fill_;
    if (brush.Kind() == TBrushKind::bkNone) return;
    canvas.fillPath(*path, OutlineTarget(), brush.ToGfx());
}

}  // namespace plat
