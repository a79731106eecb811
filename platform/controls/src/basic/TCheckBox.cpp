/*
 * A text control whose checked value is flipped by mouse or keyboard. Mouse events go to the base
 * class first and then to press_, whose up() decides whether a release counts as a click. Every
 * flip goes through SetIsChecked, which keeps the value, the look's Checked state and OnChange in
 * step.
 */
#include "plat/controls/TCheckBox.h"

namespace plat {

const ClassInfo& TCheckBox::StaticClass() {
    static const ClassInfo info = ClassBuilder<TCheckBox>("TCheckBox", &TTextControl::StaticClass())
                                      .creatable()
                                      .property<&TCheckBox::IsChecked, &TCheckBox::SetIsChecked>("IsChecked")
                                      .event<&TCheckBox::OnChange>("OnChange")
                                      .build();
    return info;
}

TCheckBox::TCheckBox(TComponent* owner) : TTextControl(owner) {
    SetCanFocus(true);
    DeclareState(ControlState::Checked);
}

void TCheckBox::SetIsChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    SetState(ControlState::Checked, checked_);
    Repaint();
    // While loading, the value and the look are still set, but OnChange stays silent.
    if (!IsLoading() && OnChange) OnChange(this);
}

void TCheckBox::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseDown(button, shift, x, y);
    press_.down(*this, button);
}

void TCheckBox::MouseMove(TShiftState shift, float x, float y) {
    TTextControl::MouseMove(shift, x, y);
    press_.move(*this, x, y);
}

void TCheckBox::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseUp(button, shift, x, y);
    if (press_.up(*this, button, x, y)) {
        // The value changes before Click, so whatever Click runs already sees the new one.
        SetIsChecked(!checked_);
        Click();
    }
}

void TCheckBox::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    TTextControl::KeyDown(key, keyChar, shift);
    if (key == vk::Return) {
        key = 0;
        SetIsChecked(!checked_);
    }
}

}  // namespace plat
