/*
 * Decides from the field its kind selects whether a brush would leave no mark, which lets
 * setSource skip it.
 */
#include "plat/graphics/Brush.h"

#include <algorithm>

namespace plat::gfx {

bool Brush::isInvisible() const {
    switch (kind) {
    case BrushKind::None:
        return true;
    case BrushKind::Solid:
        return alphaOf(color) == 0;
    case BrushKind::Gradient:
        // A gradient without points counts as invisible too, since all_of holds for an empty
        // range.
        return std::all_of(gradient.points.begin(), gradient.points.end(),
                           [](const GradientStop& s) { return alphaOf(s.color) == 0; });
    case BrushKind::Bitmap:
        return bitmap == nullptr;
    }
    return true;
}

}  // namespace plat::gfx
