#pragma once
#include "plat/controls/TOrientation.h"
#include "plat/controls/TStyledControl.h"

namespace plat {

class TTrack;
class TCustomButton;

// A bar that scrolls a view: a track whose thumb stands for the visible share, and arrow
// buttons that move by SmallChange. Value runs from Min to Max - ViewportSize. The look
// gives the parts by name, for either orientation ("vtrack", "topbutton", "bottombutton";
// "htrack", "leftbutton", "rightbutton"); the parts of the other orientation are hidden.
// OnChange follows every change made by the user.
class TScrollBar : public TStyledControl {
    PLAT_CLASS(TScrollBar)
public:
    explicit TScrollBar(TComponent* owner);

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
    float SmallChange() const { return smallChange_; }
    void SetSmallChange(float v) { smallChange_ = v; }

    // The track of the look in use, or null.
    TTrack* Track() const { return track_; }
    // The arrow buttons in use: towards Min and towards Max; null when the look has none.
    TCustomButton* LessButton() const { return less_; }
    TCustomButton* MoreButton() const { return more_; }

    TNotifyEvent OnChange;

    void MouseWheel(TShiftState shift, int wheelDelta, bool& handled) override;

protected:
    void ApplyStyle() override;
    void FreeStyle() override;

private:
    bool horizontal() const { return orientation_ == TOrientation::orHorizontal; }
    float maxValue() const;
    void userSets(float v);
    void syncTrack();
    static void trackChanged(TObject* self, TObject* sender);
    static void buttonClicked(TObject* self, TObject* sender);

    TOrientation orientation_ = TOrientation::orHorizontal;
    float min_ = 0, max_ = 100, value_ = 0, viewportSize_ = 0, smallChange_ = 1;
    TTrack* track_ = nullptr;
    TCustomButton* less_ = nullptr;
    TCustomButton* more_ = nullptr;
};

// The slim bar of small views: the same control under a look of its own.
class TSmallScrollBar : public TScrollBar {
    PLAT_CLASS(TSmallScrollBar)
public:
    explicit TSmallScrollBar(TComponent* owner);
};

}  // namespace plat
