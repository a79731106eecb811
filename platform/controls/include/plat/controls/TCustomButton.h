#pragma once
#include "plat/controls/PressTracker.h"
#include "plat/controls/TTextControl.h"

namespace plat {

// A press on the button and a release over it is a click. StaysPressed buttons flip
// IsPressed at the press and keep it.
class TCustomButton : public TTextControl {
    PLAT_CLASS(TCustomButton)
public:
    explicit TCustomButton(TComponent* owner);

    bool StaysPressed() const { return staysPressed_; }
    void SetStaysPressed(bool s) { staysPressed_ = s; }
    // The pressed state itself: shown while a plain button is held over, kept by one that stays pressed.
    bool IsPressed() const { return TControl::IsPressed(); }
    void SetIsPressed(bool p) { SetIsPressedState(p); }

    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) override;
    bool CapturesMouse() const override { return true; }
    void CaptureLost() override;

private:
    bool staysPressed_ = false;
    PressTracker press_;
};

class TButton : public TCustomButton {
    PLAT_CLASS(TButton)
public:
    explicit TButton(TComponent* owner);
};

class TSpeedButton : public TCustomButton {
    PLAT_CLASS(TSpeedButton)
public:
    explicit TSpeedButton(TComponent* owner);
    bool CapturesMouse() const override { return true; }
};

}  // namespace plat
