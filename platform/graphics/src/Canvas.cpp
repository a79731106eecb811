#include "plat/graphics/Canvas.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "CanvasGuards.h"
#include "RecordTags.h"

namespace plat::gfx {
namespace {

// Below this the matrix shrinks a 100000 x 100000 area to less than a pixel; Cairo and
// pixman lose precision in the inverse long before it reaches zero.
constexpr double kMinDeterminant = 1e-10;

bool isUsable(const Matrix& m) {
    const float entries[] = {m.m11, m.m12, m.m21, m.m22, m.m31, m.m32};
    for (float v : entries)
        if (!std::isfinite(v)) return false;
    const double det = static_cast<double>(m.m11) * m.m22 - static_cast<double>(m.m12) * m.m21;
    return std::fabs(det) >= kMinDeterminant;
}

double checkedScale(double scale) {
    if (!(std::isfinite(scale) && scale > 0))
        throw std::invalid_argument("Canvas: scale " + std::to_string(scale) + " is not a positive number");
    return scale;
}

// Rounded up, as the host sizes a window's frame (its DisplayScale.h), so the surface covers
// the window.
int pixelsFor(int logical, double scale) {
    if (logical < 0) return logical;  // left for Surface to refuse
    const double pixels = std::ceil(static_cast<double>(logical) * scale - 1e-6);
    return pixels > Surface::kMaxSide ? Surface::kMaxSide + 1 : static_cast<int>(pixels);
}

// Cairo puts the device scale between the matrix and the pixels, so every drawing call,
// clip and layer below works in logical pixels while rasterising at full resolution.
Surface scaledSurface(int width, int height, double scale) {
    Surface surface(pixelsFor(width, scale), pixelsFor(height, scale));
    if (scale != 1) cairo_surface_set_device_scale(surface.cairoSurface(), scale, scale);
    return surface;
}

}  // namespace

Canvas::Canvas(int width, int height, double scale)
    : surface_(scaledSurface(width, height, checkedScale(scale))), width_(width), height_(height), scale_(scale) {
    resetState();
}

Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
}

void Canvas::resetState() {
    if (cr_) cairo_destroy(cr_);
    cr_ = cairo_create(surface_.cairoSurface());
    matrix_ = Matrix::identity();
    degenerate_ = false;
    stack_.clear();
    clips_.assign(1, {IntRect{0, 0, surface_.width(), surface_.height()}});
    layers_ = 0;
}

void Canvas::resize(int width, int height) {
    if (width == width_ && height == height_) return;
    Surface replacement = scaledSurface(width, height, scale_);  // throws before anything changes
    if (cr_) cairo_destroy(cr_);
    cr_ = nullptr;
    surface_ = std::move(replacement);
    width_ = width;
    height_ = height;
    resetState();
}

bool Canvas::canDraw() const { return !degenerate_; }

void Canvas::save() {
    if (record_)
        recordCall(record::Save);
    else
        cairo_save(cr_);
    stack_.push_back({matrix_, degenerate_, false, 1, clips_.size()});
}

void Canvas::restore() {
    if (stack_.empty()) throw std::logic_error("Canvas::restore() without a matching save()");
    if (stack_.back().isLayer) throw std::logic_error("Canvas::restore() while a layer is open: call endLayer() first");
    if (record_)
        recordCall(record::Restore);
    else
        cairo_restore(cr_);
    matrix_ = stack_.back().matrix;
    degenerate_ = stack_.back().degenerate;
    clips_.resize(stack_.back().clipDepth);
    stack_.pop_back();
}

void Canvas::setMatrix(const Matrix& m) {
    matrix_ = m;
    degenerate_ = !isUsable(m);
    if (record_) return recordCall(record::SetMatrix);
    if (degenerate_) return;  // Cairo keeps the last usable matrix; nothing is drawn meanwhile
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.m11, m.m12, m.m21, m.m22, m.m31, m.m32);
    cairo_set_matrix(cr_, &cm);
}

void Canvas::clipRect(const RectF& r) {
    if (record_) {
        recordCall(record::ClipRect);
        record_->put(r);
        return;
    }
    if (degenerate_) return;
    narrowClip(std::span(&r, 1));
    cairo_new_path(cr_);
    if (isDrawable(r))
        cairo_rectangle(cr_, r.left, r.top, r.width(), r.height());
    else
        cairo_rectangle(cr_, 0, 0, 0, 0);  // clips everything away
    cairo_clip(cr_);
}

void Canvas::clipRects(std::span<const RectF> rects) {
    if (record_) {
        recordCall(record::ClipRects);
        record_->put(rects.size());
        for (const RectF& r : rects) record_->put(r);
        return;
    }
    if (degenerate_) return;
    narrowClip(rects);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, 0, 0, 0, 0);  // so that no drawable rectangle clips everything away
    for (const RectF& r : rects)
        if (isDrawable(r)) cairo_rectangle(cr_, r.left, r.top, r.width(), r.height());
    cairo_clip(cr_);
}

RectF Canvas::clipBounds() const {
    if (degenerate_) return {};
    double x1, y1, x2, y2;
    cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
    const RectF r{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2)};
    return r.isEmpty() ? RectF{} : r;
}

void Canvas::beginLayer(float opacity) {
    if (record_) {
        recordCall(record::BeginLayer);
        record_->markCostly();
        record_->put(opacity);
    } else {
        cairo_push_group(cr_);
        ++layers_;
    }
    stack_.push_back({matrix_, degenerate_, true, opacity, clips_.size()});
}

void Canvas::endLayer() {
    if (stack_.empty() || !stack_.back().isLayer)
        throw std::logic_error(stack_.empty() ? "Canvas::endLayer() without a matching beginLayer()"
                                              : "Canvas::endLayer() while a save() is open: call restore() first");
    const Saved saved = stack_.back();
    stack_.pop_back();
    matrix_ = saved.matrix;
    degenerate_ = saved.degenerate;
    clips_.resize(saved.clipDepth);
    if (record_) return recordCall(record::EndLayer);
    --layers_;
    cairo_pop_group_to_source(cr_);
    const double opacity = std::isnan(saved.opacity) ? 0.0 : std::fmin(1.0, std::fmax(0.0, saved.opacity));
    if (opacity > 0) cairo_paint_with_alpha(cr_, opacity);
    cairo_set_source_rgba(cr_, 0, 0, 0, 0);  // drop the group's surface now
}

void Canvas::clear(AlphaColor color) {
    // Every pixel, whatever the clip: no record stands for that.
    if (record_) return record_->markUnkeepable();
    cairo_save(cr_);
    cairo_reset_clip(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr_, redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0,
                          alphaOf(color) / 255.0);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

}  // namespace plat::gfx
