#pragma once
#include "plat/controls/TTextControl.h"

namespace plat {

// A frame with a caption around other controls.
class TGroupBox : public TTextControl {
    PLAT_CLASS(TGroupBox)
public:
    explicit TGroupBox(TComponent* owner);
};

}  // namespace plat
