#pragma once
// A container that places its children in cells of ItemWidth × ItemHeight: along rows from
// left to right, wrapping to the next row (orHorizontal), or down columns from top to
// bottom, wrapping to the next column (orVertical). Children with an Align of their own are
// laid out as in any container; a child's margins inset it within its cell.

#include "plat/styles/TLayout.h"
#include "plat/styles/TOrientation.h"

namespace plat {

class TGridLayout : public TLayout {
    PLAT_CLASS(TGridLayout)
public:
    explicit TGridLayout(TComponent* owner);

    float ItemWidth() const { return itemWidth_; }
    void SetItemWidth(float w);
    float ItemHeight() const { return itemHeight_; }
    void SetItemHeight(float h);
    TOrientation Orientation() const { return orientation_; }
    void SetOrientation(TOrientation o);

    // Places the children in their cells now.
    void ArrangeCells();

protected:
    void AddElement(TElement* child) override;
    void RemoveElement(TElement* child) override;
    void Resized() override;
    void Loaded() override;

private:
    float itemWidth_ = 64, itemHeight_ = 64;
    TOrientation orientation_ = TOrientation::orHorizontal;
    bool arranging_ = false;
};

}  // namespace plat
