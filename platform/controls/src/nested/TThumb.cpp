/*
 * A styled control with no behaviour of its own, published so that it can be created by name.
 */
#include "plat/controls/TThumb.h"

namespace plat {

const ClassInfo& TThumb::StaticClass() {
    static const ClassInfo info = ClassBuilder<TThumb>("TThumb", &TStyledControl::StaticClass()).creatable().build();
    return info;
}

TThumb::TThumb(TComponent* owner) : TStyledControl(owner) {}

}  // namespace plat
