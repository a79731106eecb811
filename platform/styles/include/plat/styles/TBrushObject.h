#pragma once
// A named brush in a style ("foreground", "selection"): the control wearing the style
// takes colours from it. Draws nothing.

#include <memory>

#include "plat/scene/TControl.h"
#include "plat/styles/TBrush.h"

namespace plat {

class TBrushObject : public TControl {
    PLAT_CLASS(TBrushObject)
public:
    explicit TBrushObject(TComponent* owner);

    TBrush* Brush() const { return brush_.get(); }

private:
    std::unique_ptr<TBrush> brush_;
};

}  // namespace plat
