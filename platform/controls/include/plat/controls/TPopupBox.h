#pragma once
#include "plat/controls/TCustomButton.h"

namespace plat {

// A button showing the current choice of a short list ("text" on a "background"); it
// keeps the choice's position in ItemIndex (-1: none).
class TPopupBox : public TCustomButton {
    PLAT_CLASS(TPopupBox)
public:
    explicit TPopupBox(TComponent* owner);

    std::int64_t ItemIndex() const { return itemIndex_; }
    void SetItemIndex(std::int64_t index);

    TNotifyEvent OnChange;

private:
    std::int64_t itemIndex_ = -1;
};

}  // namespace plat
