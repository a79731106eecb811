#pragma once
#include "plat/controls/PressTracker.h"
#include "plat/controls/TRangeControl.h"
#include "plat/controls/ThumbDrag.h"

namespace plat {

// A value between Min and Max chosen with a thumb along a track. With Tracking on, every
// change of Value, also while the thumb is dragged, raises OnChange. The look's "thumb" and
// "track" are the track bar's: it takes the pointer over them (a nested TThumb shows hover
// and press as the track bar passes them on), and a nested TTrack follows its value.
class TTrackBar : public TRangeControl {
    PLAT_CLASS(TTrackBar)
public:
    explicit TTrackBar(TComponent* owner);

    float Frequency() const { return Range().Frequency(); }
    void SetFrequency(float f) { SetRangeFrequency(f); }
    bool Tracking() const { return tracking_; }
    void SetTracking(bool t) { tracking_ = t; }

    TNotifyEvent OnChange;

    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) override;
    void MouseLeave() override;
    bool CapturesMouse() const override { return true; }
    void CaptureLost() override;
    TControl* ObjectAtPoint(gfx::PointF clientPoint) override;

    // The thumb in use: the look's "thumb", or the thumb of a nested track; null before a look.
    TControl* ThumbPart() const;

    const LookContract& LookParts() const override;

protected:
    void ApplyStyle() override { PlaceParts(); }
    // With Tracking off, a drag tells its value once, when it ends.
    void RangeChanged(RangeModel::Change change) override;
    // The thumb's centre runs along the track from half a thumb in to half a thumb from the end.
    void PlaceParts() override;

private:
    // The value the thumb's start takes at `along` (the bar's coordinate along its length).
    float valueAt(float along) const;
    void dragEnded();

    bool tracking_ = true;
    PressTracker press_;
    ThumbDrag drag_;
    bool pressedOnTrack_ = false;
    TControl* trackPart_ = nullptr;
    TControl* thumbPart_ = nullptr;
};

}  // namespace plat
