#pragma once
#include "plat/controls/TStyledControl.h"

namespace plat {

// The grip in a window's corner. It lives in looks (a status bar's style places one) and
// takes its own look from "sizegripstyle".
class TSizeGrip : public TStyledControl {
    PLAT_CLASS(TSizeGrip)
public:
    explicit TSizeGrip(TComponent* owner);
};

}  // namespace plat
