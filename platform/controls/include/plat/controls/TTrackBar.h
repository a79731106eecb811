#pragma once
#include "plat/controls/TOrientation.h"
#include "plat/controls/TStyledControl.h"

namespace plat {

// A value between Min and Max chosen with a thumb along a track. With Tracking on, every
// change of Value, also while the thumb is dragged, raises OnChange. The look's "thumb" and
// "track" are the track bar's: it takes the pointer over them (a nested TThumb shows hover
// and press as the track bar passes them on), and a nested TTrack follows its value.
class TTrackBar : public TStyledControl {
    PLAT_CLASS(TTrackBar)
public:
    explicit TTrackBar(TComponent* owner);

    float Min() const { return min_; }
    void SetMin(float v);
    float Max() const { return max_; }
    void SetMax(float v);
    float Value() const { return value_; }
    void SetValue(float v);
    float Frequency() const { return frequency_; }
    void SetFrequency(float f) { frequency_ = f; }
    float ViewportSize() const { return viewportSize_; }
    void SetViewportSize(float v) { viewportSize_ = v; }
    bool Tracking() const { return tracking_; }
    void SetTracking(bool t) { tracking_ = t; }
    TOrientation Orientation() const { return orientation_; }
    void SetOrientation(TOrientation o);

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

protected:
    void ApplyStyle() override;
    void FreeStyle() override;
    void Resized() override;

private:
    float valueAt(float x, float y) const;
    bool overThumb(float x, float y) const;
    void placeThumb();

    float min_ = 0, max_ = 100, value_ = 0, frequency_ = 0, viewportSize_ = 0;
    bool tracking_ = true;
    TOrientation orientation_ = TOrientation::orHorizontal;
    bool draggingThumb_ = false, pressedOnTrack_ = false;
    float dragOffset_ = 0;
    TControl* trackPart_ = nullptr;
    TControl* thumbPart_ = nullptr;
};

}  // namespace plat
