// The window's painting: damage collected from its controls as a region, marked controls
// prepared, and only the damaged rectangles drawn and presented.

#include <vector>

#include "access/AccessPublisher.h"
#include "menu/MenuBar.h"
#include "plat/graphics/Brush.h"
#include "plat/host/DisplayScale.h"
#include "plat/styles/StyleLookup.h"
#include "plat/styles/TShape.h"
#include "plat/styles/TStyleBook.h"
#include "plat/window/TForm.h"

namespace plat {

namespace {
// A canvas state kept across a paint that may throw.
class SavedCanvas {
public:
    explicit SavedCanvas(gfx::Canvas& canvas) : canvas_(canvas) { canvas_.save(); }
    ~SavedCanvas() { canvas_.restore(); }
    SavedCanvas(const SavedCanvas&) = delete;
    SavedCanvas& operator=(const SavedCanvas&) = delete;

private:
    gfx::Canvas& canvas_;
};
}  // namespace

void TForm::InvalidateRect(const gfx::RectF& area) {
    // What is drawn anew may read anew.
    if (access_) access_->touch();
    if (!canvas_) return;
    const gfx::RectF window{0, 0, static_cast<float>(canvas_->width()), static_cast<float>(canvas_->height())};
    // A pixel of anti-aliasing on either side.
    damage_.add(area.inflated(1, 1), window);
}

void TForm::Paint(gfx::Canvas&) {}

// What shows where a look leaves the window uncovered (a see-through background): the
// default style's own background colour.
std::optional<std::uint32_t> TForm::uncoveredColor() const {
    const auto* background = dynamic_cast<const TShape*>(Styles().DefaultStyle().FindStyle(DefaultStyleLookupName()));
    if (!background || background->Fill()->Kind() != TBrushKind::bkSolid) return std::nullopt;
    return background->Fill()->Color();
}

bool TForm::PaintPending() {
    if (!canvas_ || !Host() || window_ == host::kNoWindow) return false;
    // A control waiting for its look has invalidated itself, so an idle window walks nothing.
    if (!damage_.empty()) PrepareMarked();
    if (damage_.empty()) {
        if (!needsPresent_) return false;
        needsPresent_ = false;
        host::PixelView view{canvas_->pixels(), canvas_->pixelWidth(), canvas_->pixelHeight(), canvas_->stride()};
        Host()->present(window_, view, {});
        return true;
    }
    // A frame that has to reach the screen whole (just shown, or exposed) still does when
    // some of it is drawn anew first.
    const bool whole = needsPresent_;
    needsPresent_ = false;
    const std::vector<host::IntRect> rects = paintDamage();
    host::PixelView view{canvas_->pixels(), canvas_->pixelWidth(), canvas_->pixelHeight(), canvas_->stride()};
    Host()->present(window_, view, whole ? std::span<const host::IntRect>{} : std::span<const host::IntRect>{rects});
    return true;
}

void TForm::PublishAccessibility() { access_->publish(); }

bool TForm::PaintAhead() {
    if (!canvas_ || window_ != host::kNoWindow) return false;
    if (!damage_.empty()) PrepareMarked();
    if (damage_.empty()) return false;
    // Drawn while the program starts, when copying every part aside would only slow the
    // first frame: pictures are kept from the next one on.
    canvas_->keepPicturesIn(nullptr);
    paintDamage();
    canvas_->keepPicturesIn(keepsPictures_ ? &pictures_ : nullptr);
    // Once open, the window shows the whole frame.
    needsPresent_ = true;
    return true;
}

std::vector<host::IntRect> TForm::paintDamage() {
    // Taken before painting: what painting invalidates (a look applied late) goes in the next frame.
    const std::vector<gfx::RectF> areas = damage_.rects();
    damage_.clear();
    gfx::Canvas& canvas = *canvas_;
    // Whole pixels of the frame: at a fractional scale a logical edge may halve a pixel, and
    // a half-repainted pixel would blend the new picture into the old one.
    const double scale = canvas.scale();
    std::vector<host::IntRect> rects;
    std::vector<gfx::RectF> drawn;
    rects.reserve(areas.size());
    drawn.reserve(areas.size());
    for (const gfx::RectF& logical : areas) {
        const gfx::IntRect i = logical.roundedOut();
        const host::IntRect r = host::physicalRect({i.left, i.top, i.width(), i.height()}, scale);
        rects.push_back(r);
        drawn.push_back({static_cast<float>(r.x / scale), static_cast<float>(r.y / scale),
                         static_cast<float>((r.x + r.width) / scale), static_cast<float>((r.y + r.height) / scale)});
    }
    // One walk of the tree under the union of the rectangles: a control is visited once
    // however many of them it touches.
    SavedCanvas saved(canvas);
    canvas.clipRects(drawn);
    if (uncovered_)
        for (const gfx::RectF& area : drawn) canvas.fillRect(area, gfx::Brush::solid(*uncovered_));
    PaintTo(canvas, std::span<const gfx::RectF>(drawn));
    if (menuBar_) menuBar_->paint(canvas);
    return rects;
}

}  // namespace plat
