#pragma once
#include "plat/controls/TTextControl.h"

namespace plat {

// Shows a text; takes no hits, so clicks pass through it.
class TLabel : public TTextControl {
    PLAT_CLASS(TLabel)
public:
    explicit TLabel(TComponent* owner);
};

}  // namespace plat
