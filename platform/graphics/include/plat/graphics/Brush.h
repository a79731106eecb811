#pragma once
// What fills or strokes a shape: nothing, one colour, a gradient over the shape's
// rectangle, or a picture. A plain value, cheap to copy (the picture is shared).

#include <memory>
#include <vector>

#include "plat/graphics/Color.h"
#include "plat/graphics/Geometry.h"

namespace plat::gfx {

class Bitmap;

enum class BrushKind { None, Solid, Gradient, Bitmap };

struct GradientStop {
    AlphaColor color = kOpaqueBlack;
    float offset = 0;  // 0..1 along the gradient; out-of-range offsets are clamped
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

struct Gradient {
    enum Style { Linear, Radial };

    Style style = Linear;
    std::vector<GradientStop> points;
    // Linear: the line the stops run along, relative to the filled rectangle (0..1 on each
    // axis); the default runs top to bottom. Radial gradients ignore them and run from the
    // centre of the rectangle (offset 0) out to the ellipse inscribed in it (offset 1).
    PointF startPosition{0, 0};
    PointF stopPosition{0, 1};

    friend bool operator==(const Gradient&, const Gradient&) = default;
};

struct Brush {
    enum class WrapMode {
        Tile,          // repeated at its own size from the rectangle's top-left corner
        TileOriginal,  // once, at its own size, at the rectangle's top-left corner
        TileStretch,   // once, stretched over the rectangle
    };

    BrushKind kind = BrushKind::None;
    AlphaColor color = kOpaqueWhite;
    Gradient gradient;
    std::shared_ptr<const Bitmap> bitmap;
    WrapMode wrap = WrapMode::Tile;

    static Brush none() { return {}; }
    static Brush solid(AlphaColor c) {
        Brush b;
        b.kind = BrushKind::Solid;
        b.color = c;
        return b;
    }
    static Brush linear(std::vector<GradientStop> stops, PointF start = {0, 0}, PointF stop = {0, 1}) {
        Brush b;
        b.kind = BrushKind::Gradient;
        b.gradient = {Gradient::Linear, std::move(stops), start, stop};
        return b;
    }
    static Brush radial(std::vector<GradientStop> stops) {
        Brush b;
        b.kind = BrushKind::Gradient;
        b.gradient.style = Gradient::Radial;
        b.gradient.points = std::move(stops);
        return b;
    }
    static Brush picture(std::shared_ptr<const Bitmap> image, WrapMode mode = WrapMode::Tile) {
        Brush b;
        b.kind = BrushKind::Bitmap;
        b.bitmap = std::move(image);
        b.wrap = mode;
        return b;
    }

    // True when painting with it can change no pixel (kind None, a transparent colour,
    // a gradient without stops, a bitmap brush without a bitmap).
    bool isInvisible() const;
};

struct StrokeStyle {
    // Scoped, because "Dash" and "Round" name both a kind and a member.
    enum class Dash { Solid, Dash, Dot, DashDot, DashDotDot };
    enum class Cap { Flat, Round };
    enum class Join { Miter, Round, Bevel };

    float thickness = 1;  // pixels; 0, negative or NaN draws nothing
    Dash dash = Dash::Solid;  // dash lengths scale with the thickness
    Cap cap = Cap::Flat;
    Join join = Join::Miter;

    friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

}  // namespace plat::gfx
