// Alignment: aligned children laid out in the control's content rectangle.

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "plat/scene/TControl.h"

namespace plat {

// In the control's own coordinates: a width of 100 with padding 10 left and 20 right gives 10 to
// 80. Nothing is clamped, so padding wider than the control puts right before left.
gfx::RectF TControl::ContentRect() const {
    return {padding_.Left(), padding_.Top(), width_ - padding_.Right(), height_ - padding_.Bottom()};
}

// A control with alNone is not placed by its parent, so its changes need no new layout there.
void TControl::parentRealign() {
    if (parentControl_ && align_ != TAlignLayout::alNone) parentControl_->Realign();
}

void TControl::Realign() {
    if (realigning_ || IsLoading()) return;
    // Most controls (every leaf of a look) have no aligned child: nothing to place, and no
    // list of children to make.
    const auto& children = Children();
    if (std::none_of(children.begin(), children.end(), [](const TElement* e) {
            const TControl* c = AsControl(e);
            return c && c->visible_ && c->align_ != TAlignLayout::alNone;
        }))
        return;
    realigning_ = true;
    gfx::RectF area = ContentRect();
    const gfx::RectF full = area;
    auto place = [](TControl* c, float x, float y, float w, float h) {
        const TBounds& m = c->margins_;
        c->position_.SetPoint({x + m.Left(), y + m.Top()});
        c->SetSize(std::max(0.0f, w - m.Left() - m.Right()), std::max(0.0f, h - m.Top() - m.Bottom()));
    };
    auto outerW = [](TControl* c) { return c->width_ + c->margins_.Left() + c->margins_.Right(); };
    auto outerH = [](TControl* c) { return c->height_ + c->margins_.Top() + c->margins_.Bottom(); };
    // The controls among the children as they are now, kept apart from the list that
    // placing them might change; on the stack for the few that most controls have.
    std::array<TControl*, 16> few;
    std::size_t count = 0;
    for (TElement* e : children)
        if (TControl* c = AsControl(e)) {
            if (count < few.size()) few[count] = c;
            ++count;
        }
    std::vector<TControl*> many;
    if (count > few.size()) many = Controls();
    const std::span<TControl*> list = many.empty() ? std::span<TControl*>(few.data(), count) : many;
    // The outermost edges (alMost*) take their sides before the plain edges do, whatever the
    // stored order: an alMostTop stored after an alTop is still at the very top. Each group
    // keeps its stored order.
    const auto outermost = [](const TControl* c) {
        return c->align_ == TAlignLayout::alMostTop || c->align_ == TAlignLayout::alMostBottom ||
            c->align_ == TAlignLayout::alMostLeft || c->align_ == TAlignLayout::alMostRight;
    };
    if (std::any_of(list.begin(), list.end(), outermost)) std::stable_partition(list.begin(), list.end(), outermost);
    // First the edges, outermost first; then what fills the rest; finally the centred ones.
    for (TControl* c : list) {
        if (!c->visible_) continue;
        switch (c->align_) {
            case TAlignLayout::alTop:
            case TAlignLayout::alMostTop: {
                const float h = outerH(c);
                place(c, area.left, area.top, area.width(), h);
                area.top += h;
                break;
            }
            case TAlignLayout::alBottom:
            case TAlignLayout::alMostBottom: {
                const float h = outerH(c);
                place(c, area.left, area.bottom - h, area.width(), h);
                area.bottom -= h;
                break;
            }
            case TAlignLayout::alLeft:
            case TAlignLayout::alMostLeft: {
                const float w = outerW(c);
                place(c, area.left, area.top, w, area.height());
                area.left += w;
                break;
            }
            case TAlignLayout::alRight:
            case TAlignLayout::alMostRight: {
                const float w = outerW(c);
                place(c, area.right - w, area.top, w, area.height());
                area.right -= w;
                break;
            }
            default: break;
        }
    }
    for (TControl* c : list) {
        if (!c->visible_) continue;
        switch (c->align_) {
            case TAlignLayout::alClient: place(c, area.left, area.top, area.width(), area.height()); break;
            case TAlignLayout::alContents: place(c, 0, 0, width_, height_); break;
            case TAlignLayout::alCenter:
                place(c, area.left + (area.width() - outerW(c)) / 2, area.top + (area.height() - outerH(c)) / 2,
                      outerW(c), outerH(c));
                break;
            case TAlignLayout::alVertCenter:
                place(c, area.left, area.top + (area.height() - outerH(c)) / 2, area.width(), outerH(c));
                break;
            case TAlignLayout::alHorzCenter:
                place(c, area.left + (area.width() - outerW(c)) / 2, area.top, outerW(c), area.height());
                break;
            case TAlignLayout::alHorizontal: place(c, area.left, c->position_.Y(), area.width(), outerH(c)); break;
            case TAlignLayout::alVertical: place(c, c->position_.X(), area.top, outerW(c), area.height()); break;
            case TAlignLayout::alFit:
            case TAlignLayout::alFitLeft:
            case TAlignLayout::alFitRight: {
                const float w = outerW(c), h = outerH(c);
                if (w <= 0 || h <= 0) break;
                const float k = std::min(full.width() / w, full.height() / h);
                const float fw = w * k, fh = h * k;
                const float x = c->align_ == TAlignLayout::alFitLeft    ? full.left
                                : c->align_ == TAlignLayout::alFitRight ? full.right - fw
                                                                        : full.left + (full.width() - fw) / 2;
                place(c, x, full.top + (full.height() - fh) / 2, fw, fh);
                break;
            }
            default: break;
        }
    }
    realigning_ = false;
}

}  // namespace plat
