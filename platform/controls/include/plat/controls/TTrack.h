#pragma once
#include "plat/controls/TRangeControl.h"
#include "plat/controls/ThumbDrag.h"

namespace plat {

// A value between Min and Max shown by a thumb along a groove: the body of a scroll bar.
// With a ViewportSize the thumb stands for the visible share (its length is ViewportSize /
// (Max - Min) of the track) and Value runs from Min to Max - ViewportSize; without one the
// thumb keeps its own size and Value runs from Min to Max. Dragging the thumb follows the
// pointer; a press beside it moves one viewport (a tenth of the range without one) towards
// the press. OnChange follows every change made by the user.
class TTrack : public TRangeControl {
    PLAT_CLASS(TTrack)
public:
    explicit TTrack(TComponent* owner);

    // The part the track moves: a TThumb, or any part named "thumb"; null without a look.
    TControl* ThumbPart() const { return thumbPart_; }

    TNotifyEvent OnChange;

    TControl* ObjectAtPoint(gfx::PointF clientPoint) override;
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseLeave() override;
    void CaptureLost() override;
    bool CapturesMouse() const override { return true; }

    const LookContract& LookParts() const override;

protected:
    void ApplyStyle() override { PlaceParts(); }
    void FreeStyle() override { drag_ = {}; }
    void PlaceParts() override;

private:
    void userSets(float v);

    TControl* thumbPart_ = nullptr;
    ThumbDrag drag_;
};

}  // namespace plat
