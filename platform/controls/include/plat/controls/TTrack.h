#pragma once
#include "plat/controls/TOrientation.h"
#include "plat/controls/TStyledControl.h"

namespace plat {

// A value between Min and Max shown by a thumb along a groove: the body of a scroll bar.
// With a ViewportSize the thumb stands for the visible share (its length is ViewportSize /
// (Max - Min) of the track) and Value runs from Min to Max - ViewportSize; without one the
// thumb keeps its own size and Value runs from Min to Max. Dragging the thumb follows the
// pointer; a press beside it moves one viewport (a tenth of the range without one) towards
// the press. OnChange follows every change made by the user.
class TTrack : public TStyledControl {
    PLAT_CLASS(TTrack)
public:
    explicit TTrack(TComponent* owner);

    TOrientation Orientation() const { return orientation_; }
    void SetOrientation(TOrientation o);
    float Min() const { return min_; }
    void SetMin(float v);
    float Max() const { return max_; }
    void SetMax(float v);
    float Value() const { return value_; }
    void SetValue(float v);
    float ViewportSize() const { return viewportSize_; }
    void SetViewportSize(float v);
    // The largest Value: Max less the viewport.
    float MaxValue() const;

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

protected:
    void ApplyStyle() override;
    void FreeStyle() override;
    void Resized() override;

private:
    bool horizontal() const { return orientation_ == TOrientation::orHorizontal; }
    bool overThumb(float x, float y) const;
    float valueAt(float x, float y) const;
    void userSets(float v);
    void placeThumb();

    TOrientation orientation_ = TOrientation::orHorizontal;
    float min_ = 0, max_ = 100, value_ = 0, viewportSize_ = 0;
    TControl* thumbPart_ = nullptr;
    bool dragging_ = false;
    float grip_ = 0;  // where along the thumb the drag holds it
};

}  // namespace plat
