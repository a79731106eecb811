/*
 * Registers a creatable class on top of TTextControl and passes the owner on, adding nothing
 * further.
 */
#include "plat/controls/TGroupBox.h"

namespace plat {

const ClassInfo& TGroupBox::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TGroupBox>("TGroupBox", &TTextControl::StaticClass()).creatable().build();
    return info;
}

TGroupBox::TGroupBox(TComponent* owner) : TTextControl(owner) {}

}  // namespace plat
