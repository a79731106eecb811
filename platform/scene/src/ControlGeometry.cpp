// Geometry of a control: size, bounds, the composed transform and its inverse.

#include <cmath>
#include <numbers>

#include "plat/scene/Scene.h"
#include "plat/scene/TControl.h"

namespace plat {

void TControl::SetWidth(float w) {
    if (w == width_) return;
    const float old = width_;
    InvalidateArea();
    width_ = w;
    SizeChanged(old, height_);
}

void TControl::SetHeight(float h) {
    if (h == height_) return;
    const float old = height_;
    InvalidateArea();
    height_ = h;
    SizeChanged(width_, old);
}

void TControl::SetSize(float w, float h) {
    if (w == width_ && h == height_) return;
    const float ow = width_, oh = height_;
    InvalidateArea();
    width_ = w;
    height_ = h;
    SizeChanged(ow, oh);
}

void TControl::SetBounds(float x, float y, float w, float h) {
    position_.SetPoint({x, y});
    SetSize(w, h);
}

void TControl::SizeChanged(float, float) {
    // The pivot of the turn follows the size.
    geometryChanged();
    InvalidateArea();
    Realign();
    Resized();
    if (!IsLoading() && OnResize) OnResize(this);
    parentRealign();
}

gfx::RectF TControl::BoundsRect() const {
    return {position_.X(), position_.Y(), position_.X() + width_, position_.Y() + height_};
}

void TControl::SetRotationAngle(float degrees) {
    if (degrees == rotationAngle_) return;
    InvalidateArea();
    rotationAngle_ = degrees;
    TransformChanged();
}

// --- transform ------------------------------------------------------------------------

gfx::Matrix TControl::LocalMatrix() const {
    const float sx = scale_.X(), sy = scale_.Y();
    gfx::Matrix m = gfx::Matrix::scaling(sx, sy);
    // Whole turns are no turn: the angle counts modulo 360 (fmod is exact), so 360 draws
    // like 0 and 370 like 10, bit for bit, instead of nearly so through a sine of 2π that
    // is not quite 0.
    const float turn = std::fmod(rotationAngle_, 360.0f);
    if (turn != 0) {
        const float cx = rotationCenter_.X() * width_ * sx;
        const float cy = rotationCenter_.Y() * height_ * sy;
        const float theta = static_cast<float>(static_cast<double>(turn) * std::numbers::pi / 180.0);
        m = m * gfx::Matrix::translation(-cx, -cy) * gfx::Matrix::rotation(theta) * gfx::Matrix::translation(cx, cy);
    }
    return m * gfx::Matrix::translation(position_.X(), position_.Y());
}

const gfx::Matrix& TControl::AbsoluteMatrix() const {
    if (!matrixValid_) {
        absolute_ = parentControl_ ? LocalMatrix() * parentControl_->AbsoluteMatrix() : LocalMatrix();
        inverse_ = absolute_.inverse();
        matrixValid_ = true;
    }
    return absolute_;
}

const std::optional<gfx::Matrix>& TControl::InverseAbsoluteMatrix() const {
    AbsoluteMatrix();
    return inverse_;
}

std::optional<gfx::PointF> TControl::AbsoluteToLocal(gfx::PointF p) const {
    const std::optional<gfx::Matrix>& inverse = InverseAbsoluteMatrix();
    if (!inverse) return std::nullopt;
    return inverse->map(p);
}
gfx::PointF TControl::LocalToAbsolute(gfx::PointF p) const { return AbsoluteMatrix().map(p); }

gfx::RectF TControl::AbsoluteRect() const { return AbsoluteMatrix().mapRect(LocalRect()); }

// The subtree's matrices and painted bounds are worked out again when next asked for. A
// child's matrix is only valid while its parent's is, so the walk ends where it finds one
// already invalid.
void TControl::invalidateMatrix() const {
    if (!matrixValid_) return;
    matrixValid_ = false;
    boundsValid_ = false;
    for (TElement* e : Children())
        if (auto* c = AsControl(e)) c->invalidateMatrix();
}

void TControl::geometryChanged() {
    invalidateMatrix();
    PaintBoundsChanged();
}

void TControl::TransformChanged() {
    // Where the subtree was last drawn, and where it goes now.
    if (IScene* scene = Scene(); scene && visible_) scene->InvalidateRect(painted_);
    geometryChanged();
    InvalidateArea();
}

}  // namespace plat
