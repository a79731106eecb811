#pragma once
#include "plat/controls/TCustomButton.h"

namespace plat {

// The small button that opens and closes a section (a tree node, an expander). A click
// flips IsExpanded; its look turns or swaps its "button" shape by IsExpanded triggers.
class TExpanderButton : public TCustomButton {
    PLAT_CLASS(TExpanderButton)
public:
    explicit TExpanderButton(TComponent* owner);

    bool IsExpanded() const { return State(ControlState::Expanded); }
    void SetIsExpanded(bool e);

    TNotifyEvent OnChange;

    void Click() override;
};

}  // namespace plat
