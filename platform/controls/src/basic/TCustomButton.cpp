/*
 * Turns presses and the space bar into clicks for both kinds of button, with a PressTracker
 * following the pointer between press and release. TButton and TSpeedButton share all of this and
 * differ only in whether they can take the focus. A button that stays pressed flips its state,
 * while a plain one shows as pressed only during the press.
 */
#include "plat/controls/TCustomButton.h"

namespace plat {

const ClassInfo& TCustomButton::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TCustomButton>("TCustomButton", &TTextControl::StaticClass())
            .property<&TCustomButton::StaysPressed, &TCustomButton::SetStaysPressed>("StaysPressed")
            .property<&TCustomButton::IsPressed, &TCustomButton::SetIsPressed>("IsPressed")
            .build();
    return info;
}

const ClassInfo& TButton::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TButton>("TButton", &TCustomButton::StaticClass()).creatable().build();
    return info;
}

const ClassInfo& TSpeedButton::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TSpeedButton>("TSpeedButton", &TCustomButton::StaticClass()).creatable().build();
    return info;
}

TCustomButton::TCustomButton(TComponent* owner) : TTextControl(owner) {
    SetTextAlign(TTextAlign::taCenter);
}

TButton::TButton(TComponent* owner) : TCustomButton(owner) { SetCanFocus(true); }

TSpeedButton::TSpeedButton(TComponent* owner) : TCustomButton(owner) { SetCanFocus(false); }

void TCustomButton::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseDown(button, shift, x, y);
    // A button that stays pressed flips on the way down, yet its click still waits for the
    // release, so OnClick code sees the new state. The tracker is told to show nothing, leaving
    // the pressed state to SetIsPressed.
    if (press_.down(*this, button, staysPressed_ ? PressTracker::Shows::Nothing : PressTracker::Shows::WhileOver) &&
        staysPressed_)
        SetIsPressed(!IsPressed());
}

void TCustomButton::MouseMove(TShiftState shift, float x, float y) {
    TTextControl::MouseMove(shift, x, y);
    press_.move(*this, x, y);
}

void TCustomButton::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseUp(button, shift, x, y);
    if (press_.up(*this, button, x, y)) Click();
}

void TCustomButton::CaptureLost() { press_.cancel(*this); }

void TCustomButton::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    TTextControl::KeyDown(key, keyChar, shift);
    if (key == vk::Space) {
        key = 0;
        keyChar = 0;
        // The same order as with the pointer: flip first, then click.
        if (staysPressed_) SetIsPressed(!IsPressed());
        Click();
    }
}

}  // namespace plat
