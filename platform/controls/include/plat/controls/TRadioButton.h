#pragma once
#include <string>

#include "plat/controls/TCheckableControl.h"

namespace plat {

// Checked by a left click released over it, or Enter while focused; the user cannot
// uncheck it. Checking it unchecks the other buttons of its GroupName across the window.
class TRadioButton : public TCheckableControl {
    PLAT_CLASS(TRadioButton)
public:
    explicit TRadioButton(TComponent* owner);

    const std::string& GroupName() const { return groupName_; }
    void SetGroupName(const std::string& g) { groupName_ = g; }

protected:
    void Used() override { SetIsChecked(true); }
    // The others of the group go first, each raising its own OnChange; then this one.
    void CheckedChanged() override;

private:
    std::string groupName_;
};

}  // namespace plat
