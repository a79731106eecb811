#pragma once
#include "plat/controls/PressTracker.h"
#include "plat/controls/TTextControl.h"

namespace plat {

// Checked by a left click released over it, or Enter while focused; the user cannot
// uncheck it. Checking it unchecks the other buttons of its GroupName across the window.
class TRadioButton : public TTextControl {
    PLAT_CLASS(TRadioButton)
public:
    explicit TRadioButton(TComponent* owner);

    bool IsChecked() const { return checked_; }
    void SetIsChecked(bool c);
    const std::string& GroupName() const { return groupName_; }
    void SetGroupName(const std::string& g) { groupName_ = g; }

    TNotifyEvent OnChange;

    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) override;
    bool CapturesMouse() const override { return true; }
    void CaptureLost() override { press_.cancel(*this); }


private:
    void uncheckOthersInGroup();
    bool checked_ = false;
    PressTracker press_;
    std::string groupName_;
};

}  // namespace plat
