/*
 * A text control with a checked state, which leaves the tracking of a mouse press to a
 * PressTracker and takes Enter through its own key handler.
 */
#pragma once
#include "plat/controls/PressTracker.h"
#include "plat/controls/TTextControl.h"

namespace plat {

// Toggles on a left click released over it, and on Enter while focused.
class TCheckBox : public TTextControl {
    PLAT_CLASS(TCheckBox)
public:
    explicit TCheckBox(TComponent* owner);

    bool IsChecked() const { return checked_; }
    void SetIsChecked(bool c);

    TNotifyEvent OnChange;

    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) override;
    bool CapturesMouse() const override { return true; }
    // Losing the capture drops the press and the pressed look; the tracker then reports no click
    // until another left press.
    void CaptureLost() override { press_.cancel(*this); }


private:
    bool checked_ = false;
    PressTracker press_;
};

}  // namespace plat
