/*
 * Registers a plain creatable container control with hit testing turned off and no properties
 * added.
 */
#include "plat/styles/TLayout.h"

namespace plat {

const ClassInfo& TLayout::StaticClass() {
    static const ClassInfo info = ClassBuilder<TLayout>("TLayout", &TControl::StaticClass()).creatable().build();
    return info;
}

TLayout::TLayout(TComponent* owner) : TControl(owner) { SetHitTest(false); }

}  // namespace plat
