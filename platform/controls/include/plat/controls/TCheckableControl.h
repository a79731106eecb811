#pragma once
// A text control with a check mark: what the check box and the radio button share. A left
// click released over it, or Enter while it is focused, uses it; what using it does to the
// mark is the subclass's (a check box flips it, a radio button only checks).

#include "plat/controls/PressTracker.h"
#include "plat/controls/TTextControl.h"

namespace plat {

class TCheckableControl : public TTextControl {
    PLAT_CLASS(TCheckableControl)
public:
    explicit TCheckableControl(TComponent* owner);

    bool IsChecked() const { return State(ControlState::Checked); }
    // Shows the new mark, lets the subclass answer it, then raises OnChange (not while loading).
    void SetIsChecked(bool c);

    TNotifyEvent OnChange;

    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) override;
    bool CapturesMouse() const override { return true; }
    void CaptureLost() override { press_.cancel(*this); }

protected:
    // The user clicked it or pressed Enter on it.
    virtual void Used() = 0;
    // The mark changed, before OnChange is raised.
    virtual void CheckedChanged() {}

private:
    PressTracker press_;
};

}  // namespace plat
