#pragma once
#include "plat/controls/TStyledControl.h"

namespace plat {

// Along the bottom of the window; shows the style's size grip when ShowSizeGrip is on.
class TStatusBar : public TStyledControl {
    PLAT_CLASS(TStatusBar)
public:
    explicit TStatusBar(TComponent* owner);

    bool ShowSizeGrip() const { return showSizeGrip_; }
    void SetShowSizeGrip(bool s);

protected:
    void ApplyStyle() override;

private:
    bool showSizeGrip_ = true;
};

}  // namespace plat
