#pragma once
// A named font in a style ("font"): the control wearing the style takes its text font
// from it. Draws nothing.

#include <memory>

#include "plat/scene/TControl.h"
#include "plat/scene/TFont.h"

namespace plat {

class TFontObject : public TControl {
    PLAT_CLASS(TFontObject)
public:
    explicit TFontObject(TComponent* owner);
    ~TFontObject() override;

    TFont* Font() const { return font_.get(); }

private:
    std::unique_ptr<TFont> font_;
};

}  // namespace plat
