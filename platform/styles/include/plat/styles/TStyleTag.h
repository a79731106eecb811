#pragma once
// A marker part that carries a number in Tag. Named "FixedSize" it gives the wearing control
// the style object's width and height; named "FixedHeight", its height. Draws nothing.

#include <string_view>

#include "plat/scene/TControl.h"

namespace plat {

class TStyleTag : public TControl {
    PLAT_CLASS(TStyleTag)
public:
    explicit TStyleTag(TComponent* owner);

    static constexpr std::string_view kFixedSize = "FixedSize";
    static constexpr std::string_view kFixedHeight = "FixedHeight";
};

}  // namespace plat
