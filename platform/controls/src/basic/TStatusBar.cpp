#include "plat/controls/TStatusBar.h"

namespace plat {

const ClassInfo& TStatusBar::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TStatusBar>("TStatusBar", &TStyledControl::StaticClass())
            .creatable()
            .property<&TStatusBar::ShowSizeGrip, &TStatusBar::SetShowSizeGrip>("ShowSizeGrip")
            .build();
    return info;
}

TStatusBar::TStatusBar(TComponent* owner) : TStyledControl(owner) {
    SetAlign(TAlignLayout::alBottom);
    SetHeight(22);
}

void TStatusBar::SetShowSizeGrip(bool s) {
    if (s == showSizeGrip_) return;
    showSizeGrip_ = s;
    NeedStyleLookup();
    Repaint();
}

void TStatusBar::ApplyStyle() {
    TStyledControl::ApplyStyle();
    // The grip is a part of its own style, placed at the bottom-right corner.
    if (TControl* grip = FindStylePart("sizegrip")) grip->SetVisible(showSizeGrip_);
}

}  // namespace plat
