/*
 * Registers a creatable text control whose constructor turns hit testing off and word wrapping on.
 */
#include "plat/controls/TLabel.h"

namespace plat {

const ClassInfo& TLabel::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TLabel>("TLabel", &TTextControl::StaticClass()).creatable().build();
    return info;
}

TLabel::TLabel(TComponent* owner) : TTextControl(owner) {
    SetHitTest(false);
    SetWordWrap(true);
}

}  // namespace plat
