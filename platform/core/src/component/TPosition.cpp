/*
 * Holds a point and a set of four bounds as published properties that report changes through
 * OnChange. The setters here compare, store, then notify, so an unchanged value stays silent and a
 * handler reads the new one.
 */
#include "plat/core/TPosition.h"

namespace plat {

const ClassInfo& TPosition::StaticClass() {
    static const ClassInfo info = ClassBuilder<TPosition>("TPosition", nullptr)
                                      .property<&TPosition::X, &TPosition::SetX>("X")
                                      .property<&TPosition::Y, &TPosition::SetY>("Y")
                                      .build();
    return info;
}

void TPosition::SetX(float x) {
    if (x == x_) return;
    x_ = x;
    if (OnChange) OnChange();
}

void TPosition::SetY(float y) {
    if (y == y_) return;
    y_ = y;
    if (OnChange) OnChange();
}

// Both coordinates are stored before the one notice: going from (0, 0) to (3, 4) calls OnChange
// once, where SetX() and SetY() would call it twice and show (3, 0) in between.
void TPosition::SetPoint(TPointF p) {
    if (p.X == x_ && p.Y == y_) return;
    x_ = p.X;
    y_ = p.Y;
    if (OnChange) OnChange();
}

const ClassInfo& TBounds::StaticClass() {
    static const ClassInfo info = ClassBuilder<TBounds>("TBounds", nullptr)
                                      .property<&TBounds::Left, &TBounds::SetLeft>("Left")
                                      .property<&TBounds::Top, &TBounds::SetTop>("Top")
                                      .property<&TBounds::Right, &TBounds::SetRight>("Right")
                                      .property<&TBounds::Bottom, &TBounds::SetBottom>("Bottom")
                                      .build();
    return info;
}

// `field` refers to the member being set, so one change test and notice serve whichever edge is
// passed.
void TBounds::assign(float& field, float v) {
    if (field == v) return;
    field = v;
    if (OnChange) OnChange();
}

void TBounds::Set(float l, float t, float r, float b) {
    if (l == left_ && t == top_ && r == right_ && b == bottom_) return;
    left_ = l;
    top_ = t;
    right_ = r;
    bottom_ = b;
    if (OnChange) OnChange();
}

}  // namespace plat
