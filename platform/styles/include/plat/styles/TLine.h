#pragma once
// A straight line drawn with the stroke: corner to corner, or along one edge.

#include "plat/styles/TShape.h"

namespace plat {

enum class TLineType : unsigned char { ltDiagonal, ltTop, ltLeft, ltBottom, ltRight };
PLAT_ENUM_NAMES(TLineType, "ltDiagonal", "ltTop", "ltLeft", "ltBottom", "ltRight");

class TLine : public TShape {
    PLAT_CLASS(TLine)
public:
    explicit TLine(TComponent* owner);

    TLineType LineType() const { return lineType_; }
    void SetLineType(TLineType t);

protected:
    void Paint(gfx::Canvas& canvas) override;

private:
    TLineType lineType_ = TLineType::ltDiagonal;
};

}  // namespace plat
