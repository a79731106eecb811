/*
 * Declares the creatable check box class with its IsChecked property and OnChange event; its
 * handling of presses, keys and the checked state is inherited from TCheckableControl.
 */
#include "plat/controls/TCheckBox.h"

namespace plat {

const ClassInfo& TCheckBox::StaticClass() {
    static const ClassInfo info = ClassBuilder<TCheckBox>("TCheckBox", &TCheckableControl::StaticClass())
                                      .creatable()
                                      .property<&TCheckBox::IsChecked, &TCheckBox::SetIsChecked>("IsChecked")
                                      .event<&TCheckBox::OnChange>("OnChange")
                                      .build();
    return info;
}

TCheckBox::TCheckBox(TComponent* owner) : TCheckableControl(owner) {}

}  // namespace plat
