#include "plat/controls/TRadioButton.h"


namespace plat {

const ClassInfo& TRadioButton::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TRadioButton>("TRadioButton", &TTextControl::StaticClass())
            .creatable()
            .property<&TRadioButton::IsChecked, &TRadioButton::SetIsChecked>("IsChecked")
            .property<&TRadioButton::GroupName, &TRadioButton::SetGroupName>("GroupName")
            .event<&TRadioButton::OnChange>("OnChange")
            .build();
    return info;
}

TRadioButton::TRadioButton(TComponent* owner) : TTextControl(owner) {
    SetCanFocus(true);
    DeclareState(ControlState::Checked);
}

void TRadioButton::SetIsChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    SetState(ControlState::Checked, checked_);
    Repaint();
    // The others of the group go first, each raising its own OnChange; then this one.
    if (c) uncheckOthersInGroup();
    if (!IsLoading() && OnChange) OnChange(this);
}

namespace {
TElement* windowOf(TElement* e) {
    TElement* top = e;
    while (top->Parent()) top = top->Parent();
    return top;
}

void collectGroup(TElement& node, const std::string& group, const TRadioButton* except, std::vector<TRadioButton*>& out) {
    for (TElement* child : node.Children()) {
        if (auto* r = dynamic_cast<TRadioButton*>(child); r && r != except && r->GroupName() == group) out.push_back(r);
        collectGroup(*child, group, except, out);
    }
}
}  // namespace

void TRadioButton::uncheckOthersInGroup() {
    // While the window loads the stored states stand as they are.
    if (IsLoading()) return;
    std::vector<TRadioButton*> group;
    collectGroup(*windowOf(this), groupName_, this, group);
    for (TRadioButton* other : group)
        if (other->IsChecked() && other->IsShown() && other->IsEnabledInChain() && other->CanFocus())
            other->SetIsChecked(false);
}

void TRadioButton::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseDown(button, shift, x, y);
    press_.down(*this, button);
}

void TRadioButton::MouseMove(TShiftState shift, float x, float y) {
    TTextControl::MouseMove(shift, x, y);
    press_.move(*this, x, y);
}

void TRadioButton::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseUp(button, shift, x, y);
    if (press_.up(*this, button, x, y)) {
        if (!checked_) SetIsChecked(true);
        Click();
    }
}

void TRadioButton::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    TTextControl::KeyDown(key, keyChar, shift);
    if (key == vk::Return) {
        key = 0;
        if (!checked_) SetIsChecked(true);
    }
}

}  // namespace plat
