#include "plat/styles/TLine.h"

namespace plat {

const ClassInfo& TLine::StaticClass() {
    static const ClassInfo info = ClassBuilder<TLine>("TLine", &TShape::StaticClass())
                                      .creatable()
                                      .property<&TLine::LineType, &TLine::SetLineType>("LineType")
                                      .build();
    return info;
}

TLine::TLine(TComponent* owner) : TShape(owner) {}

void TLine::SetLineType(TLineType t) {
    if (t == lineType_) return;
    lineType_ = t;
    Changed();
}

void TLine::Paint(gfx::Canvas& canvas) {
    if (!HasStroke()) return;
    // An edge line runs just inside that edge, so a thick one is not cut in half; the
    // diagonal keeps its ends inside the corners.
    const gfx::RectF r = ShapeRect();
    const float w = Width(), h = Height();
    const float half = Stroke()->Thickness() / 2;
    gfx::PointF from{r.left, r.top}, to{r.right, r.bottom};
    switch (lineType_) {
        case TLineType::ltDiagonal: break;
        case TLineType::ltTop: from = {0, half}, to = {w, half}; break;
        case TLineType::ltLeft: from = {half, 0}, to = {half, h}; break;
        case TLineType::ltBottom: from = {0, h - half}, to = {w, h - half}; break;
        case TLineType::ltRight: from = {w - half, 0}, to = {w - half, h}; break;
    }
    canvas.drawLine(from, to, Stroke()->ToGfx(), Stroke()->Style());
}

}  // namespace plat
