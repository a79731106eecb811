/*
 * Keeps a choice exclusive: when a button becomes checked, CheckedChanged climbs to the root of
 * its tree, gathers the other radio buttons with the same group name and unchecks those that are
 * shown, enabled and focusable.
 */
#include "plat/controls/TRadioButton.h"

#include <vector>

namespace plat {

const ClassInfo& TRadioButton::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TRadioButton>("TRadioButton", &TCheckableControl::StaticClass())
            .creatable()
            .property<&TRadioButton::IsChecked, &TRadioButton::SetIsChecked>("IsChecked")
            .property<&TRadioButton::GroupName, &TRadioButton::SetGroupName>("GroupName")
            .event<&TRadioButton::OnChange>("OnChange")
            .build();
    return info;
}

TRadioButton::TRadioButton(TComponent* owner) : TCheckableControl(owner) {}

namespace {
TElement* windowOf(TElement* e) {
    TElement* top = e;
    while (top->Parent()) top = top->Parent();
    return top;
}

// Only the name ties a group together, not the parent: buttons in different panels with equal
// names exclude each other.
void collectGroup(TElement& node, const std::string& group, const TRadioButton* except, std::vector<TRadioButton*>& out) {
    for (TElement* child : node.Children()) {
        if (auto* r = dynamic_cast<TRadioButton*>(child); r && r != except && r->GroupName() == group) out.push_back(r);
        collectGroup(*child, group, except, out);
    }
}
}  // namespace

void TRadioButton::CheckedChanged() {
    // While the window loads the stored states stand as they are.
    if (!IsChecked() || IsLoading()) return;
    // Gathered in full before the first SetIsChecked, so that no change handler runs in the middle
    // of the tree walk.
    std::vector<TRadioButton*> group;
    collectGroup(*windowOf(this), groupName_, this, group);
    for (TRadioButton* other : group)
        if (other->IsChecked() && other->IsShown() && other->IsEnabledInChain() && other->CanFocus())
            other->SetIsChecked(false);
}

}  // namespace plat
