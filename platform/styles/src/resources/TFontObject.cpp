/*
 * Wraps an owned TFont in a control that takes no hits, and publishes it as the `Font` object. No
 * change callback is set on the font here.
 */
#include "plat/styles/TFontObject.h"

namespace plat {

const ClassInfo& TFontObject::StaticClass() {
    static const ClassInfo info = ClassBuilder<TFontObject>("TFontObject", &TControl::StaticClass())
                                      .creatable()
                                      .object<&TFontObject::Font>("Font")
                                      .build();
    return info;
}

TFontObject::TFontObject(TComponent* owner) : TControl(owner), font_(std::make_unique<TFont>()) { SetHitTest(false); }

TFontObject::~TFontObject() = default;

}  // namespace plat
