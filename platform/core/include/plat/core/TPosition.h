#pragma once
// A pair of 32-bit floats with a change notification: Position, Scale, RotationCenter.

#include <functional>

#include "plat/core/ClassBuilder.h"
#include "plat/core/TObject.h"

namespace plat {

class TPosition : public TObject {
    PLAT_CLASS(TPosition)
public:
    TPosition() = default;
    TPosition(float x, float y) : x_(x), y_(y) {}

    float X() const { return x_; }
    float Y() const { return y_; }
    // Stores the value and notifies only when it differs from the stored one.
    void SetX(float x);
    void SetY(float y);
    void SetPoint(TPointF p);
    TPointF Point() const { return {x_, y_}; }

    std::function<void()> OnChange;

private:
    float x_ = 0, y_ = 0;
};

// Four floats: Padding, Margins, SourceRect (Left, Top, Right, Bottom).
class TBounds : public TObject {
    PLAT_CLASS(TBounds)
public:
    TBounds() = default;
    TBounds(float l, float t, float r, float b) : left_(l), top_(t), right_(r), bottom_(b) {}

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Right() const { return right_; }
    float Bottom() const { return bottom_; }
    void SetLeft(float v) { assign(left_, v); }
    void SetTop(float v) { assign(top_, v); }
    void SetRight(float v) { assign(right_, v); }
    void SetBottom(float v) { assign(bottom_, v); }
    void Set(float l, float t, float r, float b);
    bool IsEmpty() const { return left_ == 0 && top_ == 0 && right_ == 0 && bottom_ == 0; }

    std::function<void()> OnChange;

private:
    void assign(float& field, float v);
    float left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace plat
