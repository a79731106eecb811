#include "plat/controls/TSizeGrip.h"

namespace plat {

const ClassInfo& TSizeGrip::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TSizeGrip>("TSizeGrip", &TStyledControl::StaticClass()).creatable().build();
    return info;
}

TSizeGrip::TSizeGrip(TComponent* owner) : TStyledControl(owner) {
    SetHitTest(false);
    SetSize(12, 12);
}

}  // namespace plat
