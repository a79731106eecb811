/*
 * Registers a creatable control that adds no properties and turns hit testing off.
 */
#include "plat/styles/TStyleTag.h"

namespace plat {

const ClassInfo& TStyleTag::StaticClass() {
    static const ClassInfo info = ClassBuilder<TStyleTag>("TStyleTag", &TControl::StaticClass()).creatable().build();
    return info;
}

TStyleTag::TStyleTag(TComponent* owner) : TControl(owner) { SetHitTest(false); }

}  // namespace plat
