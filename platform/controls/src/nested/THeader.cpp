/*
 * Registers a creatable styled control that adds no behaviour of its own to TStyledControl.
 */
#include "plat/controls/THeader.h"

namespace plat {

const ClassInfo& THeader::StaticClass() {
    static const ClassInfo info = ClassBuilder<THeader>("THeader", &TStyledControl::StaticClass()).creatable().build();
    return info;
}

THeader::THeader(TComponent* owner) : TStyledControl(owner) {}

}  // namespace plat
