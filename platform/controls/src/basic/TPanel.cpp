/*
 * Registers a creatable class on top of TStyledControl and passes the owner on, adding nothing
 * further.
 */
#include "plat/controls/TPanel.h"

namespace plat {

const ClassInfo& TPanel::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TPanel>("TPanel", &TStyledControl::StaticClass()).creatable().build();
    return info;
}

TPanel::TPanel(TComponent* owner) : TStyledControl(owner) {}

}  // namespace plat
