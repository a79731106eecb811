/*
 * Holds the checked state and turns a completed press or the Return key into a call of Used().
 * SetIsChecked is where the state changes: it repaints, lets CheckedChanged() run and then tells
 * OnChange.
 */
#include "plat/controls/TCheckableControl.h"

namespace plat {

const ClassInfo& TCheckableControl::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TCheckableControl>("TCheckableControl", &TTextControl::StaticClass()).build();
    return info;
}

TCheckableControl::TCheckableControl(TComponent* owner) : TTextControl(owner) {
    SetCanFocus(true);
    DeclareState(ControlState::Checked);
}

void TCheckableControl::SetIsChecked(bool c) {
    // Setting the same value again stops here, so it neither repaints nor calls the handler.
    if (c == IsChecked()) return;
    SetState(ControlState::Checked, c);
    Repaint();
    CheckedChanged();
    // The handler comes last, when the state is already the new one, and is not called while
    // loading.
    if (!IsLoading() && OnChange) OnChange(this);
}

void TCheckableControl::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseDown(button, shift, x, y);
    press_.down(*this, button);
}

void TCheckableControl::MouseMove(TShiftState shift, float x, float y) {
    TTextControl::MouseMove(shift, x, y);
    press_.move(*this, x, y);
}

void TCheckableControl::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseUp(button, shift, x, y);
    if (press_.up(*this, button, x, y)) {
        Used();
        Click();
    }
}

void TCheckableControl::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    TTextControl::KeyDown(key, keyChar, shift);
    if (key == vk::Return) {
        // Zeroing the key marks it as handled for whoever looks at it after this.
        key = 0;
        Used();
    }
}

}  // namespace plat
