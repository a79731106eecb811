#pragma once
// Draws into its own ARGB32 surface through Cairo, with Pango for text. Coordinates pass
// through the current matrix (setMatrix) into logical pixels, and those through the canvas's
// scale into the surface's pixels: at a scale of 2 a canvas of 640 x 480 has 1280 x 960
// pixels, and shapes, text and pictures are drawn at that resolution, not enlarged. Text is
// drawn as the desktop's toolkits draw it: the font asked for, hinted as fontconfig says,
// glyphs on whole pixels with advances hinted to match, and grey antialiasing (the same on
// every screen, so frames compare).
//
// Bad geometry never breaks the canvas: a NaN or infinite coordinate, an empty rectangle or
// a matrix that squashes everything (|determinant| < 1e-10, where any shape is smaller than
// a pixel) makes the drawing call draw nothing. Unbalanced restore()/endLayer() throw
// std::logic_error.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "plat/graphics/Brush.h"
#include "plat/graphics/Color.h"
#include "plat/graphics/Corners.h"
#include "plat/graphics/Font.h"
#include "plat/graphics/Geometry.h"
#include "plat/graphics/Matrix.h"
#include "plat/graphics/PaintRecord.h"
#include "plat/graphics/Path.h"
#include "plat/graphics/PictureCache.h"
#include "plat/graphics/Surface.h"
#include "plat/graphics/Text.h"

typedef struct _cairo cairo_t;

namespace plat::gfx {

class Bitmap;

class Canvas {
public:
    // A transparent surface for `width` x `height` logical pixels at `scale` (its pixel size
    // rounded up); throws std::invalid_argument like Surface, and for a scale that is not
    // a positive finite number.
    Canvas(int width, int height, double scale = 1);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // A new transparent surface when the logical size changes (state is reset); nothing
    // otherwise. The scale stays.
    void resize(int width, int height);
    // The logical side of a window's frame for a window side of `requested` logical
    // pixels at `scale`: at least one, and no more than fits kMaxFrameSide surface pixels.
    // A larger window is drawn in its top-left part instead of failing to allocate
    // gigabytes of pixels that no screen shows at once.
    static constexpr int kMaxFrameSide = 8192;
    static int frameSide(int requested, double scale = 1) {
        const int most = scale >= 1 ? static_cast<int>(kMaxFrameSide / scale) : kMaxFrameSide;
        return requested < 1 ? 1 : (requested > most ? most : requested);
    }
    // The logical size.
    int width() const { return width_; }
    int height() const { return height_; }
    double scale() const { return scale_; }
    // The surface's size in its own pixels.
    int pixelWidth() const { return surface_.width(); }
    int pixelHeight() const { return surface_.height(); }
    // Premultiplied ARGB32 in the surface's pixels, rows stride() bytes apart; flushed, ready
    // to present. pixel() takes the surface's pixel coordinates too.
    const std::uint32_t* pixels() const { return surface_.pixels(); }
    int stride() const { return surface_.stride(); }
    std::uint32_t pixel(int x, int y) const { return surface_.pixel(x, y); }
    const Surface& surface() const { return surface_; }
    Surface& surface() { return surface_; }

    // --- state -------------------------------------------------------------------------
    // save() keeps matrix and clip; restore() brings back the last saved ones.
    void save();
    void restore();
    // Replaces the whole transform from these coordinates to pixels.
    void setMatrix(const Matrix& m);
    const Matrix& matrix() const { return matrix_; }
    // Narrows the clip to `r` in current coordinates (turned with the matrix).
    void clipRect(const RectF& r);
    // Narrows the clip to the union of `rects` (none: everything is clipped away).
    void clipRects(std::span<const RectF> rects);
    // The clip's bounding box in current coordinates; empty when nothing can be drawn.
    RectF clipBounds() const;
    // Everything drawn until the matching endLayer() is composed first, then painted with
    // `opacity`, so overlapping parts of a half-transparent control don't show through.
    void beginLayer(float opacity);
    void endLayer();

    // --- drawing -----------------------------------------------------------------------
    // Sets every pixel (ignoring matrix and clip) to `color`.
    void clear(AlphaColor color);

    void fillRect(const RectF& r, const Brush& brush, float opacity = 1) {
        fillRect(r, 0, 0, Corners::None, brush, opacity);
    }
    // Corners in `corners` are quarter ellipses of xRadius by yRadius (each clamped to half
    // the rectangle's side).
    void fillRect(const RectF& r, float xRadius, float yRadius, Corners corners, const Brush& brush,
                  float opacity = 1);
    // The stroke is centred on the outline. With some sides left out, the drawn sides keep
    // the rounded corners between two drawn sides and stop where a rounded corner towards a
    // missing side would begin.
    void strokeRect(const RectF& r, float xRadius, float yRadius, Corners corners, Sides sides,
                    const Brush& brush, const StrokeStyle& stroke, float opacity = 1);
    void fillEllipse(const RectF& r, const Brush& brush, float opacity = 1);
    void strokeEllipse(const RectF& r, const Brush& brush, const StrokeStyle& stroke, float opacity = 1);
    // The path's bounds are stretched onto `target` (a path of no width or height keeps
    // that axis unscaled, centred). The stroke's thickness is not stretched.
    void fillPath(const Path& path, const RectF& target, const Brush& brush, float opacity = 1);
    void strokePath(const Path& path, const RectF& target, const Brush& brush, const StrokeStyle& stroke,
                    float opacity = 1);
    // A gradient brush runs over the rectangle spanned by the two points.
    void drawLine(PointF from, PointF to, const Brush& brush, const StrokeStyle& stroke, float opacity = 1);

    // Paints `source` (in bitmap pixels, clipped to the bitmap) stretched onto
    // `destination`, bilinear when `smooth`, nearest pixel otherwise.
    void drawBitmap(const Bitmap& bitmap, const RectF& source, const RectF& destination, float opacity = 1,
                    bool smooth = true);
    // Paints a whole off-screen surface stretched onto `destination`, through the current
    // matrix with bilinear filtering (how turned layers are shown).
    void drawSurface(const Surface& surface, const RectF& destination, float opacity = 1);

    // Draws the text inside `box` under the options. The text never draws outside the box:
    // what would overflow is clipped. A wrapped text far longer than the box can show (by
    // more than a few lines) is shown from its first line, whatever the vertical alignment,
    // and laid out only as far as the box shows it.
    void fillText(const RectF& box, std::string_view utf8, const Font& font, AlphaColor color,
                  const TextOptions& options, float opacity = 1);

    // --- kept pictures -----------------------------------------------------------------
    // Until stopRecording(), drawing and state calls are written into `record` (started at
    // the device pixel under the current matrix's origin) instead of drawn; the matrix and
    // the stack of saves still follow them, the clip is left as it was.
    void startRecording(PaintRecord& record);
    void stopRecording();
    bool isRecording() const { return record_ != nullptr; }
    // For a drawer that paints by its own means (an effect's off-screen work): while
    // recording, it writes its values into recording() and its reach with touchArea()
    // (in current coordinates) in place of painting.
    PaintRecord* recording() const { return record_; }
    void touchArea(const RectF& area);

    // Where pictures of records are kept for this canvas; none by default.
    void keepPicturesIn(PictureCache* cache) { pictures_ = cache; }
    PictureCache* pictureCache() const { return pictures_; }
    // Whether a kept picture may stand in for drawing now: pictures are kept, nothing is
    // being recorded, no layer is open and no picture is being made.
    bool canKeepPictures() const;
    // Draws through `draw` what `record` recorded unless a kept picture of it can be pasted
    // instead; keeps a picture of what `draw` drew when it can. A picture stands in only
    // where the record's reach lies inside the clip, within the surface, over the same
    // background: the frame comes out as drawing would have made it.
    template <class Draw>
    void paintKept(const PaintRecord& record, Draw&& draw) {
        const IntRect area = keptArea(record);
        if (area.isEmpty()) {
            draw();
            return;
        }
        if (pictures_->paste(surface_, record, area)) return;
        std::optional<PictureCache::Pending> pending = pictures_->before(surface_, record, area);
        if (!pending) {
            draw();
            return;
        }
        drawingKept_ = true;
        try {
            draw();
        } catch (...) {
            drawingKept_ = false;
            throw;
        }
        drawingKept_ = false;
        pictures_->after(std::move(*pending), surface_);
    }

private:
    bool canDraw() const;
    void resetState();
    // The device pixels a picture of `record` would cover; empty when none may stand in.
    IntRect keptArea(const PaintRecord& record) const;
    // Recording: the call's tag, the current matrix, and reach.
    void recordCall(std::uint8_t tag);
    void recordBrush(const Brush& brush);
    void recordStroke(const StrokeStyle& stroke);
    // Marks `area` (current coordinates) grown by `reach` (current units) and `rim`
    // (device pixels) as touched.
    void touchLocal(const RectF& area, float reach, double rim = 0);
    // The whole device pixels inside the clip, as far as they are known: a clip under a
    // turned matrix makes them unknown (none).
    void narrowClip(std::span<const RectF> rects);

    Surface surface_;
    int width_ = 0, height_ = 0;
    double scale_ = 1;
    cairo_t* cr_ = nullptr;
    Matrix matrix_;
    bool degenerate_ = false;
    struct Saved {
        Matrix matrix;
        bool degenerate;
        bool isLayer;
        float opacity;
        std::size_t clipDepth;
    };
    std::vector<Saved> stack_;
    // clips_.back(): the rectangles of whole device pixels the clip is known to hold.
    std::vector<std::vector<IntRect>> clips_;
    int layers_ = 0;
    PaintRecord* record_ = nullptr;
    PictureCache* pictures_ = nullptr;
    bool drawingKept_ = false;  // a picture is being made: what it holds is not kept apart
};

}  // namespace plat::gfx
