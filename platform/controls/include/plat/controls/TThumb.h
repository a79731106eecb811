#pragma once
#include "plat/controls/TStyledControl.h"

namespace plat {

// The handle of a track. It lives in looks; the track places it and takes the pointer over
// it, showing hover and press on the thumb, so the thumb's look animates as a button's does.
class TThumb : public TStyledControl {
    PLAT_CLASS(TThumb)
public:
    explicit TThumb(TComponent* owner);
};

}  // namespace plat
