/*
 * Describes a rectangle by two corner radii and two sets, one choosing corners and one choosing
 * stroked sides. Fill, stroke and the inset drawing area come from TShape, and Paint brings them
 * together with the values held here. The corner set type and its full-set constant also serve
 * TRoundRect.
 */
#pragma once
// A rectangle with optionally rounded corners and a choice of stroked sides.

#include "plat/core/Set.h"
#include "plat/styles/TShape.h"

namespace plat {

// Members in the bit order of gfx::Corners and gfx::Sides.
enum class TCorner : unsigned char { crTopLeft, crTopRight, crBottomLeft, crBottomRight };
PLAT_ENUM_NAMES(TCorner, "crTopLeft", "crTopRight", "crBottomLeft", "crBottomRight");
using TCorners = TSet<TCorner>;
// Runs top, left, bottom, right, not clockwise; reordering the members would break the match with
// the gfx bits.
enum class TSide : unsigned char { sdTop, sdLeft, sdBottom, sdRight };
PLAT_ENUM_NAMES(TSide, "sdTop", "sdLeft", "sdBottom", "sdRight");
using TSides = TSet<TSide>;
// Every corner type is drawn round.
enum class TCornerType : unsigned char { ctRound, ctBevel, ctInnerRound, ctInnerLine };
PLAT_ENUM_NAMES(TCornerType, "ctRound", "ctBevel", "ctInnerRound", "ctInnerLine");

inline constexpr TCorners kAllCorners{TCorner::crTopLeft, TCorner::crTopRight, TCorner::crBottomLeft,
                                      TCorner::crBottomRight};
inline constexpr TSides kAllSides{TSide::sdTop, TSide::sdLeft, TSide::sdBottom, TSide::sdRight};

class TRectangle : public TShape {
    PLAT_CLASS(TRectangle)
public:
    explicit TRectangle(TComponent* owner);

    float XRadius() const { return xRadius_; }
    void SetXRadius(float r);
    float YRadius() const { return yRadius_; }
    void SetYRadius(float r);
    TCorners Corners() const { return corners_; }
    void SetCorners(TCorners c);
    TSides Sides() const { return sides_; }
    void SetSides(TSides s);
    TCornerType CornerType() const { return cornerType_; }
    void SetCornerType(TCornerType t);

protected:
    void Paint(gfx::Canvas& canvas) override;

private:
    float xRadius_ = 0, yRadius_ = 0;
    // Every corner is chosen from the start, yet both radii begin at 0, so the corners stay square
    // until a radius is set.
    TCorners corners_ = kAllCorners;
    TSides sides_ = kAllSides;
    TCornerType cornerType_ = TCornerType::ctRound;
};

}  // namespace plat
