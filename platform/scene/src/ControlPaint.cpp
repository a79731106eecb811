// Painting and invalidation: a control draws its own content, then its children, through
// its composed transform; what changed is reported to the window as damage.

#include <algorithm>
#include <span>

#include "plat/scene/Scene.h"
#include "plat/scene/TControl.h"

namespace plat {

// Cached: painting asks for every subtree's bounds on every frame. A control's bounds hold
// its children's, so a change marks the way up; the walk stops at bounds already marked,
// since above those everything is marked too.
gfx::RectF TControl::PaintBounds() const {
    if (!visible_) return {};
    if (boundsValid_) return bounds_;
    const float m = PaintMargin();
    gfx::RectF r = AbsoluteMatrix().mapRect({-m, -m, width_ + m, height_ + m});
    if (!clipChildren_)
        for (TElement* e : Children())
            if (auto* c = AsControl(e); c && c->visible_) r = r.united(c->PaintBounds());
    bounds_ = r;
    boundsValid_ = true;
    return r;
}

void TControl::PaintBoundsChanged() {
    boundsValid_ = false;
    for (const TControl* c = parentControl_; c && c->boundsValid_; c = c->parentControl_) c->boundsValid_ = false;
}

// --- preparing ------------------------------------------------------------------------

void TControl::NeedsPreparing() {
    prepareSelf_ = true;
    markPreparingUp();
}

void TControl::markPreparingUp() {
    for (TControl* c = parentControl_; c && !c->prepareBelow_; c = c->parentControl_) c->prepareBelow_ = true;
}

// Hidden subtrees keep their marks; showing one marks the way up again.
void TControl::PrepareMarked() {
    if (!visible_) return;
    if (prepareSelf_) {
        prepareSelf_ = false;
        Prepare();
    }
    if (!prepareBelow_) return;
    prepareBelow_ = false;
    // A snapshot: preparing may add children (a look put in place).
    for (TControl* c : Controls())
        if (c->prepareSelf_ || c->prepareBelow_) c->PrepareMarked();
}

// --- painting -------------------------------------------------------------------------

// A control that cannot be inverted is squashed to a line or a point: neither it nor
// anything it holds is painted. Its bounds are still kept, for the damage when it grows back.
void TControl::PaintTo(gfx::Canvas& canvas, const gfx::RectF& dirty) { PaintTo(canvas, std::span(&dirty, 1)); }

void TControl::PaintTo(gfx::Canvas& canvas, std::span<const gfx::RectF> dirty) {
    if (!visible_ || opacity_ <= 0) return;
    painted_ = PaintBounds();
    if (std::none_of(dirty.begin(), dirty.end(), [&](const gfx::RectF& r) { return painted_.intersects(r); }) ||
        !IsInvertible())
        return;
    if (canvas.isRecording()) return recordSubtree(canvas, dirty);
    if (pictureKept_ && canvas.canKeepPictures() && paintThroughPicture(canvas, dirty)) return;
    paintSubtree(canvas, dirty);
}

void TControl::paintSubtree(gfx::Canvas& canvas, std::span<const gfx::RectF> dirty) {
    canvas.save();
    canvas.setMatrix(AbsoluteMatrix());
    const bool layered = opacity_ < 1;
    if (layered) canvas.beginLayer(opacity_);
    Paint(canvas);
    for (TElement* e : Children()) {
        auto* c = AsControl(e);
        if (!c) continue;
        if (!clipChildren_) {
            c->PaintTo(canvas, dirty);
            continue;
        }
        canvas.save();
        canvas.clipRect(ChildClip(*c));
        c->PaintTo(canvas, dirty);
        canvas.restore();
    }
    canvas.setMatrix(AbsoluteMatrix());
    AfterPaint(canvas);
    if (layered) canvas.endLayer();
    canvas.restore();
}

gfx::RectF TControl::ChildClip(const TControl&) const { return LocalRect(); }

// An effect draws from what its parent and everything in it draw (a glow from the whole
// silhouette): a change anywhere inside shows wherever the effect reaches.
gfx::RectF TControl::withEffectsAbove(gfx::RectF area) const {
    for (const TControl* a = parentControl_; a; a = a->parentControl_)
        for (TElement* e : a->Children())
            if (const TControl* c = AsControl(e); c && c != this && c->visible_ && c->DrawsFromParent() &&
                                                  c->PaintMargin() > 0)
                area = area.united(c->PaintBounds());
    return area;
}

void TControl::Repaint() {
    if (!visible_) return;
    if (IScene* scene = Scene()) {
        const float m = PaintMargin();
        scene->InvalidateRect(withEffectsAbove(AbsoluteMatrix().mapRect({-m, -m, width_ + m, height_ + m})));
    }
}

void TControl::InvalidateArea() {
    if (!visible_) return;
    if (IScene* scene = Scene()) scene->InvalidateRect(withEffectsAbove(PaintBounds()));
}

}  // namespace plat
