#include "plat/graphics/Canvas.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>

#include "CanvasGuards.h"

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

}  // namespace

Canvas::Canvas(int width, int height) : surface_(width, height) { resetState(); }

Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
}

void Canvas::resetState() {
    if (cr_) cairo_destroy(cr_);
    cr_ = cairo_create(surface_.cairoSurface());
    matrix_ = Matrix::identity();
    degenerate_ = false;
    stack_.clear();
}

void Canvas::resize(int width, int height) {
    if (width == surface_.width() && height == surface_.height()) return;
    Surface replacement(width, height);  // throws before anything changes
    if (cr_) cairo_destroy(cr_);
    cr_ = nullptr;
    surface_ = std::move(replacement);
    resetState();
}

bool Canvas::canDraw() const { return !degenerate_; }

void Canvas::save() {
    cairo_save(cr_);
    stack_.push_back({matrix_, degenerate_, false, 1});
}

void Canvas::restore() {
    if (stack_.empty()) throw std::logic_error("Canvas::restore() without a matching save()");
    if (stack_.back().isLayer) throw std::logic_error("Canvas::restore() while a layer is open: call endLayer() first");
    cairo_restore(cr_);
    matrix_ = stack_.back().matrix;
    degenerate_ = stack_.back().degenerate;
    stack_.pop_back();
}

void Canvas::setMatrix(const Matrix& m) {
    matrix_ = m;
    degenerate_ = !isUsable(m);
    if (degenerate_) return;  // Cairo keeps the last usable matrix; nothing is drawn meanwhile
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.m11, m.m12, m.m21, m.m22, m.m31, m.m32);
    cairo_set_matrix(cr_, &cm);
}

void Canvas::clipRect(const RectF& r) {
    if (degenerate_) return;
    cairo_new_path(cr_);
    if (isDrawable(r))
        cairo_rectangle(cr_, r.left, r.top, r.width(), r.height());
    else
        cairo_rectangle(cr_, 0, 0, 0, 0);  // clips everything away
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
    cairo_push_group(cr_);
    stack_.push_back({matrix_, degenerate_, true, opacity});
}

void Canvas::endLayer() {
    if (stack_.empty() || !stack_.back().isLayer)
        throw std::logic_error(stack_.empty() ? "Canvas::endLayer() without a matching beginLayer()"
                                              : "Canvas::endLayer() while a save() is open: call restore() first");
    const Saved saved = stack_.back();
    stack_.pop_back();
    cairo_pop_group_to_source(cr_);
    matrix_ = saved.matrix;
    degenerate_ = saved.degenerate;
    const double opacity = std::isnan(saved.opacity) ? 0.0 : std::fmin(1.0, std::fmax(0.0, saved.opacity));
    if (opacity > 0) cairo_paint_with_alpha(cr_, opacity);
    cairo_set_source_rgba(cr_, 0, 0, 0, 0);  // drop the group's surface now
}

void Canvas::clear(AlphaColor color) {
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
