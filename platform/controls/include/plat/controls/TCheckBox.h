#pragma once
#include "plat/controls/TCheckableControl.h"

namespace plat {

// Toggles on a left click released over it, and on Enter while focused.
class TCheckBox : public TCheckableControl {
    PLAT_CLASS(TCheckBox)
public:
    explicit TCheckBox(TComponent* owner);

protected:
    void Used() override { SetIsChecked(!IsChecked()); }
};

}  // namespace plat
