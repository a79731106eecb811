// Painting a part of a look through a kept picture: the part's subtree is recorded first
// (cheap: nothing is drawn), and where a picture of the same record over the same pixels
// was kept, it is pasted instead of drawn.

#include "plat/graphics/Canvas.h"
#include "plat/graphics/PaintRecord.h"
#include "plat/scene/TControl.h"

namespace plat {

namespace {
// A paint that throws must not leave the canvas recording: everything after would be
// written down and nothing drawn.
class Recording {
public:
    Recording(gfx::Canvas& canvas, gfx::PaintRecord& record) : canvas_(canvas) { canvas.startRecording(record); }
    ~Recording() { canvas_.stopRecording(); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

private:
    gfx::Canvas& canvas_;
};
}  // namespace

void TControl::recordSubtree(gfx::Canvas& canvas, std::span<const gfx::RectF> dirty) {
    gfx::PaintRecord& record = *canvas.recording();
    // A control that is not a part may do more than paint (a nested styled control finds
    // its look while painting): it is not walked twice, and the record is of no use.
    if (!pictureKept_) return record.markUnkeepable();
    record.enterPart();
    paintSubtree(canvas, dirty);
    record.leavePart();
}

bool TControl::paintThroughPicture(gfx::Canvas& canvas, std::span<const gfx::RectF> dirty) {
    // A part zoomed or turned with its panel is drawn anew at every step of the zoom or the
    // turn: its pictures would be used once and crowd out the others.
    const gfx::Matrix& m = AbsoluteMatrix();
    if (m.m11 != 1 || m.m22 != 1 || m.m12 != 0 || m.m21 != 0) return false;
    // A part found not to be kept whole (its text comes from below it, it holds a control
    // of its own, or it draws only plain rectangles, cheaper drawn than pasted) stays so
    // while its parts stay as they are: it is recorded again now and then, not on every frame.
    if (notKeptFor_ > 0) {
        --notKeptFor_;
        return false;
    }
    // One record at a time: a part that is kept draws its own parts without keeping them.
    thread_local gfx::PaintRecord record;
    canvas.save();
    canvas.setMatrix(AbsoluteMatrix());
    {
        const Recording recording(canvas, record);
        paintSubtree(canvas, dirty);
    }
    canvas.restore();
    // Text differs from control to control where the shapes around it do not: a part whose
    // text comes from below it is not kept whole, its parts are kept each on its own. Text
    // of its own, or under an effect of its own, stays in.
    if (!record.keepable() || !record.costly() ||
        (record.hasText() && !record.textOfItsOwn() && !record.effectOverIt())) {
        notKeptFor_ = kNotKeptPaints;
        return false;
    }
    canvas.paintKept(record, [&] { paintSubtree(canvas, dirty); });
    return true;
}

}  // namespace plat
