/*
 * Turns mouse and key input into the pressed state and Click for the button classes. A left press
 * sets tracking_, which lasts until the release or the loss of capture; moves and releases count
 * only while it is set. With StaysPressed the press itself flips the state and nothing later in
 * the gesture undoes it; otherwise the state follows the pointer and ends with the gesture.
 */
#include "plat/controls/TCustomButton.h"

namespace plat {

// Built without creatable(), unlike its two subclasses, which name it as parent.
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

void TCustomButton::SetIsPressed(bool p) {
    if (p == pressed_) return;
    pressed_ = p;
    SetIsPressedState(p);
}

void TCustomButton::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    tracking_ = true;
    if (staysPressed_) SetIsPressed(!pressed_);
    else SetIsPressed(true);
}

void TCustomButton::MouseMove(TShiftState shift, float x, float y) {
    TTextControl::MouseMove(shift, x, y);
    // A held button shows pressed only while the pointer is over it.
    if (tracking_ && !staysPressed_) SetIsPressed(LocalRect().contains({x, y}));
}

void TCustomButton::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseUp(button, shift, x, y);
    if (button != TMouseButton::mbLeft || !tracking_) return;
    // Cleared before Click, so a CaptureLost arriving while Click runs returns at once.
    tracking_ = false;
    if (!staysPressed_) SetIsPressed(false);
    // A release outside the button ends the press without a click.
    if (LocalRect().contains({x, y})) Click();
}

void TCustomButton::CaptureLost() {
    if (!tracking_) return;
    tracking_ = false;
    if (!staysPressed_) SetIsPressed(false);
}

void TCustomButton::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    TTextControl::KeyDown(key, keyChar, shift);
    // The key and its character are both cleared before Click, marking the stroke as used. Without
    // StaysPressed the button clicks but never shows pressed.
    if (key == vk::Space) {
        key = 0;
        keyChar = 0;
        if (staysPressed_) SetIsPressed(!pressed_);
        Click();
    }
}

}  // namespace plat
