#pragma once
// The outline of a shape: a brush plus thickness, dash, cap and join ("Stroke.Thickness").

#include "plat/styles/TBrush.h"

namespace plat {

enum class TStrokeCap : unsigned char { scFlat, scRound };
PLAT_ENUM_NAMES(TStrokeCap, "scFlat", "scRound");
enum class TStrokeDash : unsigned char { sdSolid, sdDash, sdDot, sdDashDot, sdDashDotDot };
PLAT_ENUM_NAMES(TStrokeDash, "sdSolid", "sdDash", "sdDot", "sdDashDot", "sdDashDotDot");
enum class TStrokeJoin : unsigned char { sjMiter, sjRound, sjBevel };
PLAT_ENUM_NAMES(TStrokeJoin, "sjMiter", "sjRound", "sjBevel");

class TStrokeBrush : public TBrush {
    PLAT_CLASS(TStrokeBrush)
public:
    TStrokeBrush(TBrushKind kind = TBrushKind::bkSolid, std::uint32_t color = 0xFF000000);

    float Thickness() const { return style_.thickness; }
    void SetThickness(float t);
    TStrokeCap Cap() const { return cap_; }
    void SetCap(TStrokeCap c);
    TStrokeDash Dash() const { return dash_; }
    void SetDash(TStrokeDash d);
    TStrokeJoin Join() const { return join_; }
    void SetJoin(TStrokeJoin j);

    const gfx::StrokeStyle& Style() const { return style_; }
    // Nothing would be drawn: no visible brush, or no usable thickness.
    bool IsInvisible() const;

private:
    gfx::StrokeStyle style_;
    TStrokeCap cap_ = TStrokeCap::scFlat;
    TStrokeDash dash_ = TStrokeDash::sdSolid;
    TStrokeJoin join_ = TStrokeJoin::sjMiter;
};

}  // namespace plat
