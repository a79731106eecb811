#pragma once
// A container that draws nothing: groups and places the parts of a style.

#include "plat/scene/TControl.h"

namespace plat {

class TLayout : public TControl {
    PLAT_CLASS(TLayout)
public:
    explicit TLayout(TComponent* owner);
};

}  // namespace plat
