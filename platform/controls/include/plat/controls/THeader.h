#pragma once
#include "plat/controls/TStyledControl.h"

namespace plat {

// The row of column captions above a grid; its look comes from "headerstyle".
class THeader : public TStyledControl {
    PLAT_CLASS(THeader)
public:
    explicit THeader(TComponent* owner);
};

}  // namespace plat
