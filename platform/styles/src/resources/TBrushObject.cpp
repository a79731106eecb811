/*
 * Wraps an owned brush, solid and opaque white at first, in a control that takes no hits. A change
 * to the brush repaints the parent control, if there is one and this object is not loading.
 */
#include "plat/styles/TBrushObject.h"

namespace plat {

const ClassInfo& TBrushObject::StaticClass() {
    static const ClassInfo info = ClassBuilder<TBrushObject>("TBrushObject", &TControl::StaticClass())
                                      .creatable()
                                      .object<&TBrushObject::Brush>("Brush")
                                      .build();
    return info;
}

TBrushObject::TBrushObject(TComponent* owner)
    : TControl(owner), brush_(std::make_unique<TBrush>(TBrushKind::bkSolid, 0xFFFFFFFF)) {
    SetHitTest(false);
    // Whoever takes colours from the brush repaints with its own look.
    brush_->OnChange = [this] {
        if (TControl* p = ParentControl(); p && !IsLoading()) p->Repaint();
    };
}

}  // namespace plat
