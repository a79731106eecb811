// Records of drawing and the pictures kept of them: a record names every pixel its calls
// may change, tells apart calls that draw differently and not the same calls moved by whole
// pixels; and a picture stands in only where pasting it makes what drawing would.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "PixelProbe.h"
#include "plat/graphics/Bitmap.h"
#include "plat/graphics/Canvas.h"
#include "plat/graphics/PaintRecord.h"
#include "plat/graphics/PictureCache.h"

using namespace plat::gfx;

namespace {

// Opaque, and compared exactly: a pixel that still has this value counts as untouched.
constexpr AlphaColor kBackdrop = 0xFF2A5C7Eu;

using Drawing = std::function<void(Canvas&)>;

// The middle stop is half transparent, so what lies underneath shows through and the finished
// pixels depend on the background as well as on the call.
Brush gradient() { return Brush::linear({{0xFFFFFFFFu, 0}, {0x80102030u, 0.6f}, {0xFF000000u, 1}}); }

// Builds a new bitmap on each call, so two results have equal pixels but are different objects.
// The squares alternate between opaque and half-transparent, one pixel each.
std::shared_ptr<Bitmap> checker() {
    std::vector<std::uint32_t> argb(16 * 16);
    for (int i = 0; i < 256; ++i) argb[i] = ((i / 16 + i % 16) % 2) ? 0xFFFF8000u : 0x8000FF00u;
    return Bitmap::fromArgb(16, 16, argb);
}

Path zigzag() {
    Path p;
    p.moveTo({0, 0});
    p.lineTo({10, 30});
    p.lineTo({20, 0});
    p.lineTo({30, 28});
    return p;
}

// The name labels failures. The drawing may run several times, once while recording and again for
// real, so it must make the same calls each time.
struct Call {
    const char* name;
    Drawing draw;
};

// Every kind of call, each as it reaches furthest: rounded and stroked with sharp miters,
// thick round caps, text that fits and text that overflows its box, pictures stretched and
// cut, a half-transparent layer.
std::vector<Call> everyCall() {
    // The lambdas capture this pointer by value, which keeps the bitmap alive after the function
    // returns.
    const std::shared_ptr<Bitmap> picture = checker();
    StrokeStyle thick;
    thick.thickness = 4;
    StrokeStyle round = thick;
    round.cap = StrokeStyle::Cap::Round;
    round.join = StrokeStyle::Join::Round;
    TextOptions centred;
    centred.horizontal = TextAlign::Center;
    return {
        {"a rounded gradient", [](Canvas& c) { c.fillRect({3.3f, 2.6f, 40.2f, 21.7f}, 5, 5, Corners::All, gradient()); }},
        {"a stroked rectangle",
         [thick](Canvas& c) {
             c.strokeRect({4, 4, 36, 20}, 0, 0, Corners::None, Sides::All, Brush::solid(0xFFFF0000u), thick);
         }},
        {"an ellipse's outline",
         [thick](Canvas& c) { c.strokeEllipse({2.5f, 3, 30, 25.5f}, Brush::solid(0xFF00FF00u), thick); }},
        {"a sharp zigzag", [thick](Canvas& c) { c.strokePath(zigzag(), {5, 5, 35, 33}, gradient(), thick); }},
        {"a filled zigzag", [](Canvas& c) { c.fillPath(zigzag(), {5, 5, 35, 33}, Brush::solid(0xC0FFFFFFu)); }},
        {"a line with round caps",
         [round](Canvas& c) { c.drawLine({3, 30}, {37, 4}, Brush::solid(0xFFFFFF00u), round); }},
        {"text that fits",
         [centred](Canvas& c) {
             c.fillText({2, 2, 44, 22}, "Kept", Font{"Inter", 13, true}, 0xFFFFFFFFu, centred);
         }},
        {"text that overflows",
         [](Canvas& c) { c.fillText({6, 4, 26, 14}, "Overflowing jg", Font{"Inter", 15}, 0xFF000000u, {}); }},
        {"a picture stretched",
         [picture](Canvas& c) { c.drawBitmap(*picture, {0, 0, 16, 16}, {3.5f, 2.5f, 31, 27}); }},
        {"a piece of a picture",
         [picture](Canvas& c) { c.drawBitmap(*picture, {4, 4, 12, 12}, {10, 6, 40, 30}, 0.7f, false); }},
        {"a layer",
         [](Canvas& c) {
             c.beginLayer(0.5f);
             c.fillEllipse({4, 4, 30, 30}, gradient());
             c.fillRect({10, 10, 40, 24}, Brush::solid(0xFF0000FFu));
             c.endLayer();
         }},
    };
}

struct Placement {
    const char* name;
    double scale;
    Matrix matrix;
};

// The display scale multiplies the matrix: (21, 13) at 1.25 lands on device pixel (26.25, 16.25),
// and (10.5, 7.25) at 2 lands on (21, 14.5). Both therefore start between pixels on at least one
// axis.
const Placement kPlacements[] = {
    {"at a whole pixel", 1, Matrix::translation(30, 20)},
    {"between pixels", 1, Matrix::translation(30.4f, 19.7f)},
    {"turned", 1, Matrix::rotation(0.58f) * Matrix::translation(40, 10)},
    {"zoomed", 1, Matrix::scaling(1.7f, 1.3f) * Matrix::translation(12.25f, 8.5f)},
    {"at a display scale of 1.25", 1.25, Matrix::translation(21, 13)},
    {"at a display scale of 2", 2, Matrix::translation(10.5f, 7.25f)},
};

// Records one drawing under the given matrix. The matrix is set before recording starts and stays
// set afterwards, so a caller that draws again on the same canvas hits the same place.
PaintRecord recordOf(Canvas& canvas, const Matrix& at, const Drawing& draw) {
    PaintRecord record;
    canvas.setMatrix(at);
    canvas.startRecording(record);
    draw(canvas);
    canvas.stopRecording();
    return record;
}

TEST(PaintRecord, NamesEveryPixelItsCallsChange) {
    for (const Placement& place : kPlacements)
        for (const Call& call : everyCall()) {
            SCOPED_TRACE(std::string(call.name) + " " + place.name);
            Canvas canvas(120, 90, place.scale);
            canvas.clear(kBackdrop);
            const PaintRecord record = recordOf(canvas, place.matrix, call.draw);
            // A record that is not keepable makes no promise about its pixels, so the test stops
            // here instead of checking its rectangle.
            ASSERT_TRUE(record.keepable());
            const IntRect touched = record.touched();
            // The matrix from recordOf is still in force, so this draws exactly where the record
            // was taken.
            call.draw(canvas);
            long changed = 0, outside = 0;
            for (int y = 0; y < canvas.pixelHeight(); ++y)
                for (int x = 0; x < canvas.pixelWidth(); ++x) {
                    if (canvas.pixel(x, y) == kBackdrop) continue;
                    ++changed;
                    // The rectangle is half open: left and top belong to it, right and bottom do
                    // not. The comparison adds 1 for each changed pixel outside.
                    outside += x < touched.left || y < touched.top || x >= touched.right || y >= touched.bottom;
                }
            // Without this a call that drew nothing would pass, since no pixel could then lie
            // outside.
            EXPECT_GT(changed, 20) << "the call drew";
            EXPECT_EQ(outside, 0) << "pixels changed outside " << touched.left << "," << touched.top << " - "
                                  << touched.right << "," << touched.bottom;
        }
}

// Copies the bytes out, so they can be compared after the temporary record is gone.
std::vector<std::byte> bytesOf(const PaintRecord& r) { return {r.bytes().begin(), r.bytes().end()}; }

TEST(PaintRecord, IsTheSameForTheSameCallsMovedByWholePixelsAndOnlyThen) {
    Canvas canvas(200, 150, 1.25);
    for (const Call& call : everyCall()) {
        SCOPED_TRACE(call.name);
        // At scale 1.25 the start (8, 16) is device pixel (10, 20). A whole start matters, because
        // the comparisons below depend on the fraction of a pixel that remains.
        const auto here = bytesOf(recordOf(canvas, Matrix::translation(8, 16), call.draw));
        // 1.25 x 4 and 1.25 x 8: five and ten whole device pixels on.
        EXPECT_EQ(bytesOf(recordOf(canvas, Matrix::translation(12, 24), call.draw)), here);
        // 9 x 1.25 is 11.25, which leaves a quarter of a pixel, so edges are covered differently
        // and the bytes must not match.
        EXPECT_NE(bytesOf(recordOf(canvas, Matrix::translation(9, 16), call.draw)), here)
            << "a move of 1.25 device pixels draws otherwise";
        EXPECT_NE(bytesOf(recordOf(canvas, Matrix::rotation(1.5708f) * Matrix::translation(8, 16), call.draw)), here);
    }
}

TEST(PaintRecord, TellsApartCallsThatDifferInAnyValue) {
    StrokeStyle dashed;
    dashed.dash = StrokeStyle::Dash::Dot;
    StrokeStyle bevel;
    bevel.join = StrokeStyle::Join::Bevel;
    TextOptions wrapped;
    wrapped.wordWrap = true;
    // Both helpers capture by value, because the returned drawings run later, when the brush, font
    // and options passed in may be gone.
    const auto rect = [](float radius, Corners corners, const Brush& brush, float opacity) {
        return [=](Canvas& c) { c.fillRect({2, 2, 40, 20}, radius, radius, corners, brush, opacity); };
    };
    const auto text = [](const char* s, Font font, AlphaColor color, TextOptions options) {
        return [=](Canvas& c) { c.fillText({0, 0, 60, 30}, s, font, color, options); };
    };
    Brush otherStop = gradient();
    // Moves the half-transparent stop from 0.6 to 0.61, a change small enough to be lost if
    // offsets were rounded coarsely.
    otherStop.gradient.points[1].offset = 0.61f;
    Brush otherLine = gradient();
    otherLine.gradient.stopPosition = {1, 1};
    // Each entry is checked against all earlier ones, so 18 variants make 153 pairs. The two
    // picture entries call checker() separately: equal pixels in different bitmaps must still give
    // different records. A new variant has to differ from the whole list, not just from its
    // neighbour.
    const std::vector<Call> variants = {
        {"a rectangle", rect(4, Corners::All, gradient(), 1)},
        {"of another radius", rect(4.5f, Corners::All, gradient(), 1)},
        {"with other corners", rect(4, Corners::TopLeft, gradient(), 1)},
        {"with a stop moved", rect(4, Corners::All, otherStop, 1)},
        {"with the gradient turned", rect(4, Corners::All, otherLine, 1)},
        {"in one colour", rect(4, Corners::All, Brush::solid(0xFF000000u), 1)},
        {"of a picture", rect(4, Corners::All, Brush::picture(checker()), 1)},
        {"of another picture alike", rect(4, Corners::All, Brush::picture(checker()), 1)},
        {"less opaque", rect(4, Corners::All, gradient(), 0.99f)},
        {"dotted", [dashed](Canvas& c) { c.strokeEllipse({2, 2, 30, 20}, gradient(), dashed); }},
        {"bevelled", [bevel](Canvas& c) { c.strokeEllipse({2, 2, 30, 20}, gradient(), bevel); }},
        {"a text", text("Kept", Font{}, 0xFF000000u, {})},
        {"another text", text("Kept.", Font{}, 0xFF000000u, {})},
        {"in bold", text("Kept", Font{"Inter", 12, true}, 0xFF000000u, {})},
        {"larger", text("Kept", Font{"Inter", 12.5f}, 0xFF000000u, {})},
        {"in another colour", text("Kept", Font{}, 0xFF000001u, {})},
        {"wrapped", text("Kept", Font{}, 0xFF000000u, wrapped)},
        {"clipped first",
         [](Canvas& c) {
             // The save and restore keep this clip from leaking into whatever is drawn next on the
             // shared canvas.
             c.save();
             c.clipRect({0, 0, 20, 20});
             c.fillRect({2, 2, 40, 20}, Brush::solid(0xFF000000u));
             c.restore();
         }},
    };
    Canvas canvas(100, 60);
    std::vector<std::vector<std::byte>> seen;
    for (const Call& v : variants) {
        SCOPED_TRACE(v.name);
        const auto bytes = bytesOf(recordOf(canvas, Matrix::translation(5, 5), v.draw));
        for (const auto& earlier : seen) EXPECT_NE(bytes, earlier);
        seen.push_back(bytes);
    }
}

TEST(PaintRecord, CannotStandForWhatItDidNotSee) {
    Canvas canvas(60, 40);
    Surface other(10, 10);
    // A record holds calls, and the other surface's pixels can change without any call on this
    // canvas, so equal records would not mean equal results.
    EXPECT_FALSE(recordOf(canvas, {}, [&](Canvas& c) { c.drawSurface(other, {0, 0, 10, 10}); }).keepable());
    EXPECT_FALSE(recordOf(canvas, {}, [](Canvas& c) { c.clear(0xFF000000u); }).keepable());
    EXPECT_FALSE(recordOf(canvas, {}, [](Canvas& c) {
                     c.fillRect({0, 0, 1e30f, 10}, Brush::solid(0xFF000000u));
                 }).keepable())
        << "a reach beyond any surface";
}

// A rounded gradient with a caption, the kind of part a look has.
void part(Canvas& c) {
    // The same function serves for recording, for drawing on a cached canvas and for the reference
    // canvas. It covers 44 x 22 units from the origin, a size the placements below rely on to keep
    // parts from overlapping.
    c.fillRect({0, 0, 44, 22}, 4, 4, Corners::All, gradient());
    TextOptions centred;
    centred.horizontal = TextAlign::Center;
    c.fillText({0, 0, 44, 22}, "OK", Font{}, 0xFF000000u, centred);
}

// Draws the part at `at` through the canvas's pictures; whether a picture was pasted.
bool paintKept(Canvas& canvas, const Matrix& at) {
    // The canvas must have been given a cache with keepPicturesIn before this is called, as the
    // pointer is used at once.
    PictureCache& pictures = *canvas.pictureCache();
    // Pasting leaves no other trace here, since the pixels should be equal either way, so the
    // cache's counter is read before and after.
    const std::uint64_t before = pictures.pastes();
    PaintRecord record;
    canvas.setMatrix(at);
    canvas.startRecording(record);
    part(canvas);
    canvas.stopRecording();
    // The callback repeats the recorded calls under the matrix set above. If the two differed, a
    // picture could be filed under a record that does not describe it.
    canvas.paintKept(record, [&] { part(canvas); });
    return pictures.pastes() > before;
}

std::vector<std::uint32_t> pixelsOf(const Canvas& c) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < c.pixelHeight(); ++y)
        for (int x = 0; x < c.pixelWidth(); ++x) out.push_back(c.pixel(x, y));
    return out;
}

TEST(PictureCache, PastesWhatDrawingWouldMakeWhereTheSamePartMeetsTheSameBackgroundAgain) {
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        // Declared before the canvases so that it is destroyed after them, because a canvas gets
        // only a pointer to it.
        PictureCache pictures;
        // One canvas goes through the cache and the other draws everything plainly, so the second
        // is the reference for each comparison.
        Canvas kept(200, 100, scale), drawn(200, 100, scale);
        kept.keepPicturesIn(&pictures);
        for (Canvas* c : {&kept, &drawn}) {
            c->clear(kBackdrop);
            c->fillRect({0, 60, 200, 100}, gradient());  // another background below
        }
        // Whole logical pixels apart are whole device pixels apart at both scales.
        const struct {
            Matrix at;
            bool pasted;
            std::size_t kept;
        } places[] = {
            {Matrix::translation(10, 10), false, 0},     // met once: drawn
            {Matrix::translation(70, 10), false, 1},     // met again: kept
            {Matrix::translation(12, 70), false, 1},     // over the gradient
            {Matrix::translation(64.5f, 36), false, 1},  // between pixels: drawn otherwise
            {Matrix::translation(112, 36), true, 1},     // the same over the same backdrop
            {Matrix::translation(150, 4), true, 1},
        };
        for (std::size_t i = 0; i < std::size(places); ++i) {
            SCOPED_TRACE(i);
            // The second meeting returns false although it keeps a picture: that time the part is
            // still drawn, and only the next meeting can paste.
            EXPECT_EQ(paintKept(kept, places[i].at), places[i].pasted);
            EXPECT_EQ(pictures.picturesKept(), places[i].kept);
            drawn.setMatrix(places[i].at);
            part(drawn);
            // Compares the whole surface after each step, so a paste that spilled outside the part
            // would show up too.
            EXPECT_EQ(pixelsOf(kept), pixelsOf(drawn));
        }
        // Drawn again over what it drew: the background under it is not what it was.
        EXPECT_FALSE(paintKept(kept, places[0].at));
        drawn.setMatrix(places[0].at);
        part(drawn);
        EXPECT_EQ(pixelsOf(kept), pixelsOf(drawn));
    }
}

TEST(PictureCache, StandsInOnlyForAPartWhollyInsideAClipOfOneRectangle) {
    struct Case {
        const char* name;
        std::vector<RectF> clip;
        bool kept;
    };
    // The parts cover (10, 6) to (54, 28) and (10, 34) to (54, 56). A clip ending at x = 30 or
    // 20.5 cuts them, while a left edge at 0.5 does not reach them. The second rectangle at x =
    // 120 is nowhere near, yet its presence alone rules a picture out.
    const Case cases[] = {
        {"inside one rectangle", {{0, 0, 100, 60}}, true},
        {"cut by the clip", {{0, 0, 30, 60}}, false},
        {"inside one of two rectangles", {{0, 0, 100, 60}, {120, 0, 140, 10}}, false},
        {"inside a clip between pixels", {{0.5f, 0, 100, 60}}, true},
        {"cut between pixels", {{0, 0, 20.5f, 60}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureCache pictures;
        Canvas canvas(160, 80);
        canvas.keepPicturesIn(&pictures);
        canvas.clear(kBackdrop);
        canvas.save();
        canvas.clipRects(c.clip);
        // Two paints over the same backdrop are needed, since the first meeting keeps nothing. A
        // picture count of 0 after both therefore comes from the clip.
        paintKept(canvas, Matrix::translation(10, 6));
        paintKept(canvas, Matrix::translation(10, 34));
        canvas.restore();
        EXPECT_EQ(pictures.picturesKept(), c.kept ? 1u : 0u);
    }
}

TEST(PictureCache, KeepsNoMoreThanItsBudgetDroppingTheLeastRecentlyUsed) {
    // At four bytes a pixel a picture of 44 x 22 takes 3872 bytes, so forty need 154880 and cannot
    // all fit into 65536.
    PictureCache pictures(64 * 1024);
    Canvas canvas(400, 300);
    canvas.keepPicturesIn(&pictures);
    // Repaints the background before each part, so that the same colour gives the same background
    // again. paintKept leaves its translation set, so later fills start at (10, 10), which still
    // covers the whole part.
    const auto over = [&](AlphaColor backdrop) {
        canvas.fillRect({0, 0, 400, 300}, Brush::solid(backdrop));
        return paintKept(canvas, Matrix::translation(10, 10));
    };
    for (AlphaColor i = 0; i < 40; ++i) {
        // Adding up to 39 changes only the lowest byte, from 0x7E to 0xA5, so each pass has its
        // own opaque background and needs its own picture.
        over(kBackdrop + i);
        EXPECT_FALSE(over(kBackdrop + i)) << "kept the second time";
        EXPECT_LE(pictures.bytesKept(), pictures.budget());
    }
    EXPECT_GT(pictures.picturesKept(), 2u);
    EXPECT_LT(pictures.picturesKept(), 40u);
    EXPECT_TRUE(over(kBackdrop + 39)) << "the latest stays";
    // This background was met twice in the first pass and its picture kept then, so drawing it now
    // shows that the picture was dropped.
    EXPECT_FALSE(over(kBackdrop)) << "the first went";
}

// A part that changes on every frame, as while it is animated, is drawn every time and
// never kept; one that stays is kept when it comes back.
TEST(PictureCache, KeepsNothingOfAPartThatChangesOnEveryFrame) {
    PictureCache pictures;
    Canvas canvas(120, 60);
    canvas.keepPicturesIn(&pictures);
    for (int frame = 0; frame < 30; ++frame) {
        canvas.clear(kBackdrop);
        PaintRecord record;
        // Only the first stop changes, by one step of blue per frame. The backdrop and place stay
        // the same, so the record alone makes each frame new.
        const Brush shade = Brush::linear({{0xFF000000u + static_cast<AlphaColor>(frame), 0}, {0xFFFFFFFFu, 1}});
        const auto draw = [&] { canvas.fillRect({0, 0, 44, 22}, 4, 4, Corners::All, shade); };
        canvas.setMatrix(Matrix::translation(10, 10));
        canvas.startRecording(record);
        draw();
        canvas.stopRecording();
        canvas.paintKept(record, draw);
    }
    EXPECT_EQ(pictures.picturesKept(), 0u);
    EXPECT_EQ(pictures.pastes(), 0u);
}

}  // namespace
