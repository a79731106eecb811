/*
 * A button with an open or closed state: a click flips it, and the flag lives in the control
 * state, so a look's triggers can follow it.
 */
#include "plat/controls/TExpanderButton.h"

namespace plat {

const ClassInfo& TExpanderButton::StaticClass() {
    using E = TExpanderButton;
    static const ClassInfo info = ClassBuilder<E>("TExpanderButton", &TCustomButton::StaticClass())
                                      .creatable()
                                      .property<&E::IsExpanded, &E::SetIsExpanded>("IsExpanded")
                                      .event<&E::OnChange>("OnChange")
                                      .build();
    return info;
}

TExpanderButton::TExpanderButton(TComponent* owner) : TCustomButton(owner) {
    SetCanFocus(false);
    DeclareState(ControlState::Expanded);
}

void TExpanderButton::SetIsExpanded(bool e) {
    if (e == IsExpanded()) return;
    SetState(ControlState::Expanded, e);
    Repaint();
    // While loading, the new state is stored but raises no event.
    if (!IsLoading() && OnChange) OnChange(this);
}

void TExpanderButton::Click() {
    SetIsExpanded(!IsExpanded());
    // The flip comes first, so the base click already sees the new state.
    TCustomButton::Click();
}

}  // namespace plat
