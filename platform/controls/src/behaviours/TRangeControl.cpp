#include "plat/controls/TRangeControl.h"

namespace plat {

const ClassInfo& TRangeControl::StaticClass() {
    // Min, then Max, then Value: a stored or copied value is taken inside the bounds it comes with.
    using R = TRangeControl;
    static const ClassInfo info = ClassBuilder<R>("TRangeControl", &TStyledControl::StaticClass())
                                      .property<&R::Min, &R::SetMin>("Min")
                                      .property<&R::Max, &R::SetMax>("Max")
                                      .property<&R::Value, &R::SetValue>("Value")
                                      .property<&R::Orientation, &R::SetOrientation>("Orientation")
                                      .build();
    return info;
}

void TRangeControl::SetOrientation(TOrientation o) {
    if (o == orientation_) return;
    orientation_ = o;
    OrientationChanged();
}

bool TRangeControl::UserSetsValue(float v) {
    const RangeModel::Change change = range_.SetValue(v);
    apply(change);
    return change.value;
}

}  // namespace plat
