#pragma once
// A pop-up that opens over the window for a control (a combo box's list). While one is
// open the window gives it pointer, wheel and key input first; a press outside closes it.

#include "plat/controls/TStyledControl.h"

namespace plat {

class TDropDown : public TStyledControl {
    PLAT_CLASS(TDropDown)
public:
    explicit TDropDown(TComponent* owner) : TStyledControl(owner) {}

    // Closes it; `accept`: as the user's choice (Enter, a click on a row), not a cancel.
    virtual void CloseDropDown(bool accept) = 0;
    // Keys while open; returns whether the key was used.
    virtual bool DropDownKey(TKey key) = 0;
};

}  // namespace plat
