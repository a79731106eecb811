/*
 * A button that carries a chosen index, with -1 for no choice, and raises OnChange when the index
 * changes outside loading.
 */
#include "plat/controls/TPopupBox.h"

namespace plat {

const ClassInfo& TPopupBox::StaticClass() {
    using P = TPopupBox;
    static const ClassInfo info = ClassBuilder<P>("TPopupBox", &TCustomButton::StaticClass())
                                      .creatable()
                                      .property<&P::ItemIndex, &P::SetItemIndex>("ItemIndex")
                                      .event<&P::OnChange>("OnChange")
                                      .build();
    return info;
}

TPopupBox::TPopupBox(TComponent* owner) : TCustomButton(owner) { SetCanFocus(true); }

void TPopupBox::SetItemIndex(std::int64_t index) {
    // Done before the comparison, so -5 on a box already at -1 raises nothing. No upper limit is
    // applied.
    if (index < -1) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    if (!IsLoading() && OnChange) OnChange(this);
}

}  // namespace plat
