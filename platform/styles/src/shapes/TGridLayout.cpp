/*
 * Lays child controls out in cells of one size, row by row or column by column. New cell settings,
 * added or removed children, a resize and the end of loading all lead to ArrangeCells, which
 * places everything afresh. It does nothing while loading, so Loaded has to run it once at the
 * end.
 */
#include "plat/styles/TGridLayout.h"

#include <cmath>

namespace plat {

const ClassInfo& TGridLayout::StaticClass() {
    using G = TGridLayout;
    static const ClassInfo info = ClassBuilder<G>("TGridLayout", &TLayout::StaticClass())
                                      .creatable()
                                      .property<&G::ItemWidth, &G::SetItemWidth>("ItemWidth")
                                      .property<&G::ItemHeight, &G::SetItemHeight>("ItemHeight")
                                      .property<&G::Orientation, &G::SetOrientation>("Orientation")
                                      .build();
    return info;
}

TGridLayout::TGridLayout(TComponent* owner) : TLayout(owner) {}

void TGridLayout::SetItemWidth(float w) {
    if (w == itemWidth_) return;
    itemWidth_ = w;
    ArrangeCells();
}

void TGridLayout::SetItemHeight(float h) {
    if (h == itemHeight_) return;
    itemHeight_ = h;
    ArrangeCells();
}

void TGridLayout::SetOrientation(TOrientation o) {
    if (o == orientation_) return;
    orientation_ = o;
    ArrangeCells();
}

void TGridLayout::AddElement(TElement* child) {
    TLayout::AddElement(child);
    ArrangeCells();
}

void TGridLayout::RemoveElement(TElement* child) {
    TLayout::RemoveElement(child);
    // No layout is done for children that leave while the grid itself is being destroyed.
    if (!IsDestroying()) ArrangeCells();
}

void TGridLayout::Resized() {
    TLayout::Resized();
    ArrangeCells();
}

void TGridLayout::Loaded() {
    TLayout::Loaded();
    ArrangeCells();
}

void TGridLayout::ArrangeCells() {
    // `arranging_` stops a nested pass if moving a child leads back here.
    if (IsLoading() || arranging_) return;
    // Cells of no size, or of a size that is not a number, would put everything in one spot
    // or loop for ever: nothing is moved.
    if (!(itemWidth_ > 0 && itemHeight_ > 0) || !std::isfinite(itemWidth_) || !std::isfinite(itemHeight_)) return;
    arranging_ = true;
    const gfx::RectF area = ContentRect();
    const bool rows = orientation_ == TOrientation::orHorizontal;
    // x and y are the corner of the next cell. In an area 100 wide with cells 40 wide, the third
    // cell would end at 120 and goes to the next row. The slack of 0.001 keeps a cell that ends on
    // the edge in its row despite float rounding.
    float x = area.left, y = area.top;
    for (TControl* c : Controls()) {
        // Hidden children and those with an alignment of their own take up no cell.
        if (!c->Visible() || c->Align() != TAlignLayout::alNone) continue;
        // A cell that would stick out starts the next row (column); the first always fits.
        if (rows && x > area.left && x + itemWidth_ > area.right + 0.001f) {
            x = area.left;
            y += itemHeight_;
        } else if (!rows && y > area.top && y + itemHeight_ > area.bottom + 0.001f) {
            y = area.top;
            x += itemWidth_;
        }
        const TBounds& m = *c->Margins();
        // Margins shrink the child inside its cell and leave the spacing of the cells alone.
        // Margins larger than the cell give a size of 0, not a negative one.
        c->SetBounds(x + m.Left(), y + m.Top(), std::max(0.0f, itemWidth_ - m.Left() - m.Right()),
                     std::max(0.0f, itemHeight_ - m.Top() - m.Bottom()));
        if (rows) x += itemWidth_;
        else y += itemHeight_;
    }
    arranging_ = false;
}

}  // namespace plat
