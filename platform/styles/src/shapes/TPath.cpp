/*
 * Paints the outline held by an owned TPathData, placed in the shape rectangle as the wrap mode
 * asks. Changes to the data or the mode go to Changed. Paint takes the path from the data, gets
 * its target from OutlineTarget and passes both to the canvas, fill before stroke.
 */
#include "plat/styles/TPath.h"

#include <algorithm>

namespace plat {

const ClassInfo& TPath::StaticClass() {
    static const ClassInfo info = ClassBuilder<TPath>("TPath", &TShape::StaticClass())
                                      .creatable()
                                      .object<&TPath::Data>("Data")
                                      .property<&TPath::WrapMode, &TPath::SetWrapMode>("WrapMode")
                                      .build();
    return info;
}

TPath::TPath(TComponent* owner) : TShape(owner), data_(std::make_unique<TPathData>()) {
    data_->OnChange = [this] { Changed(); };
}

void TPath::SetWrapMode(TPathWrapMode m) {
    if (m == wrapMode_) return;
    wrapMode_ = m;
    Changed();
}

// The target has the outline's own bounds for pwOriginal and the whole box for pwStretch. For
// pwFit an outline 10 by 20 in a box 100 by 100 gets k = min(10, 5) = 5 and lands 50 by 100 in the
// middle.
gfx::RectF TPath::OutlineTarget() const {
    const gfx::RectF box = ShapeRect();
    const gfx::RectF outline = data_->Bounds();
    switch (wrapMode_) {
        case TPathWrapMode::pwOriginal: return outline;
        case TPathWrapMode::pwStretch: return box;
        case TPathWrapMode::pwFit: {
            const float w = outline.width(), h = outline.height();
            // A flat outline (a single line) scales along its one extent.
            float k = 1;
            // Checking each extent first avoids a division by zero. An outline with neither width
            // nor height keeps k = 1.
            if (w > 0 && h > 0) k = std::min(box.width() / w, box.height() / h);
            else if (w > 0) k = box.width() / w;
            else if (h > 0) k = box.height() / h;
            const gfx::PointF c = box.center();
            return {c.x - w * k / 2, c.y - h * k / 2, c.x + w * k / 2, c.y + h * k / 2};
        }
    }
    return box;
}

void TPath::Paint(gfx::Canvas& canvas) {
    const gfx::Path* path = data_->Path();
    // Covers both data without an outline and an outline with nothing in it.
    if (!path || path->isEmpty()) return;
    const gfx::RectF target = OutlineTarget();
    if (HasFill()) canvas.fillPath(*path, target, Fill()->ToGfx());
    if (HasStroke()) canvas.strokePath(*path, target, Stroke()->ToGfx(), Stroke()->Style());
}

}  // namespace plat
