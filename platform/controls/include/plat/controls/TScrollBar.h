#pragma once
#include "plat/controls/TRangeControl.h"

namespace plat {

class TTrack;
class TCustomButton;

// A bar that scrolls a view: a track whose thumb stands for the visible share, and arrow
// buttons that move by SmallChange. Value runs from Min to Max - ViewportSize. The look
// gives the parts by name, for either orientation ("vtrack", "topbutton", "bottombutton";
// "htrack", "leftbutton", "rightbutton"); the parts of the other orientation are hidden.
// OnChange follows every change made by the user.
class TScrollBar : public TRangeControl {
    PLAT_CLASS(TScrollBar)
public:
    explicit TScrollBar(TComponent* owner);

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
    // The nested track shows the range.
    void PlaceParts() override;
    void OrientationChanged() override;

private:
    void userSets(float v);
    static void trackChanged(TObject* self, TObject* sender);
    static void buttonClicked(TObject* self, TObject* sender);

    float smallChange_ = 1;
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
