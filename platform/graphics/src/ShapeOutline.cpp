#include "ShapeOutline.h"

#include <algorithm>
#include <cmath>

namespace plat::gfx {
namespace {

// Control-point distance of a cubic that follows a quarter ellipse closely.
constexpr double kKappa = 0.5522847498307936;

struct P {
    double x, y;
};

// A quarter ellipse from `from` to `to` bending around `corner`.
void quarterTo(cairo_t* cr, P from, P corner, P to) {
    cairo_curve_to(cr, from.x + (corner.x - from.x) * kKappa, from.y + (corner.y - from.y) * kKappa,
                   to.x + (corner.x - to.x) * kKappa, to.y + (corner.y - to.y) * kKappa, to.x, to.y);
}

}  // namespace

void addRectOutline(cairo_t* cr, const RectF& r, float xRadius, float yRadius, Corners corners, Sides sides) {
    const double l = r.left, t = r.top, rt = r.right, b = r.bottom;
    double rx = std::min(static_cast<double>(xRadius), (rt - l) / 2);
    double ry = std::min(static_cast<double>(yRadius), (b - t) / 2);
    if (!(rx > 0 && ry > 0)) rx = ry = 0;  // also NaN radii
    auto radius = [&](Corners c) { return has(corners, c) ? P{rx, ry} : P{0, 0}; };

    // Clockwise from the top-left corner: side i runs from start[i] to end[i] and is
    // followed by corner i.
    const P tl = radius(Corners::TopLeft), tr = radius(Corners::TopRight);
    const P br = radius(Corners::BottomRight), bl = radius(Corners::BottomLeft);
    const P start[4] = {{l + tl.x, t}, {rt, t + tr.y}, {rt - br.x, b}, {l, b - bl.y}};
    const P end[4] = {{rt - tr.x, t}, {rt, b - br.y}, {l + bl.x, b}, {l, t + tl.y}};
    const P cornerAt[4] = {{rt, t}, {rt, b}, {l, b}, {l, t}};
    const Sides order[4] = {Sides::Top, Sides::Right, Sides::Bottom, Sides::Left};

    auto corner = [&](int i) {
        const P& from = end[i];
        const P& to = start[(i + 1) % 4];
        if (from.x == to.x && from.y == to.y) return;  // a square corner: the sides meet
        quarterTo(cr, from, cornerAt[i], to);
    };

    sides = sides & Sides::All;
    if (sides == Sides::All) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, start[0].x, start[0].y);
        for (int i = 0; i < 4; ++i) {
            cairo_line_to(cr, end[i].x, end[i].y);
            corner(i);
        }
        cairo_close_path(cr);
        return;
    }

    // Begin after a missing side so that every run of present sides is drawn in one piece.
    int first = 0;
    while (has(sides, order[first])) ++first;
    bool inRun = false;
    for (int k = 1; k <= 4; ++k) {
        const int i = (first + k) % 4;
        if (!has(sides, order[i])) {
            inRun = false;
            continue;
        }
        if (!inRun) cairo_move_to(cr, start[i].x, start[i].y);
        cairo_line_to(cr, end[i].x, end[i].y);
        inRun = has(sides, order[(i + 1) % 4]);
        if (inRun) corner(i);
    }
}

void addEllipseOutline(cairo_t* cr, const RectF& r) {
    const double cx = (static_cast<double>(r.left) + r.right) / 2, cy = (static_cast<double>(r.top) + r.bottom) / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, r.top);
    quarterTo(cr, {cx, r.top}, {r.right, r.top}, {r.right, cy});
    quarterTo(cr, {r.right, cy}, {r.right, r.bottom}, {cx, r.bottom});
    quarterTo(cr, {cx, r.bottom}, {r.left, r.bottom}, {r.left, cy});
    quarterTo(cr, {r.left, cy}, {r.left, r.top}, {cx, r.top});
    cairo_close_path(cr);
}

void addPathOutline(cairo_t* cr, const Path& path, const RectF& target) {
    const RectF b = path.bounds();
    // Each axis maps b onto target; an axis on which the path has no extent keeps its
    // scale and is centred instead.
    auto axis = [](double from0, double from1, double to0, double to1, double& scale, double& shift) {
        if (from1 - from0 > 0) {
            scale = (to1 - to0) / (from1 - from0);
            shift = to0 - from0 * scale;
        } else {
            scale = 1;
            shift = (to0 + to1) / 2 - (from0 + from1) / 2;
        }
    };
    double sx, dx, sy, dy;
    axis(b.left, b.right, target.left, target.right, sx, dx);
    axis(b.top, b.bottom, target.top, target.bottom, sy, dy);
    auto X = [&](const PointF& p) { return p.x * sx + dx; };
    auto Y = [&](const PointF& p) { return p.y * sy + dy; };

    for (const Path::Element& e : path.elements()) {
        switch (e.verb) {
        case Path::Verb::Move:
            cairo_move_to(cr, X(e.p[0]), Y(e.p[0]));
            break;
        case Path::Verb::Line:
            cairo_line_to(cr, X(e.p[0]), Y(e.p[0]));
            break;
        case Path::Verb::Curve:
            cairo_curve_to(cr, X(e.p[0]), Y(e.p[0]), X(e.p[1]), Y(e.p[1]), X(e.p[2]), Y(e.p[2]));
            break;
        case Path::Verb::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

}  // namespace plat::gfx
