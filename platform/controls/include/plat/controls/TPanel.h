/*
 * Adds only its own constructor to the styled control beneath it.
 */
#pragma once
#include "plat/controls/TStyledControl.h"

namespace plat {

class TPanel : public TStyledControl {
    PLAT_CLASS(TPanel)
public:
    explicit TPanel(TComponent* owner);
};

}  // namespace plat
