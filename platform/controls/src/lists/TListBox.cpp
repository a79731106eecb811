/*
 * Stacks its child items as rows of equal height, scrolls them and lets the pointer and the keys
 * select one. The vertical position lives in scroll_: the wheel, a pan, the scroll bar and select
 * change it and then call layoutItems, which clamps it, updates the bar and places the rows.
 * Pointer and key choices go through select, which adds scrolling into view to what SetItemIndex
 * does: marking the rows, moving the focus mark and firing OnChange.
 */
#include "plat/controls/TListBox.h"

#include <algorithm>
#include <cmath>

#include "plat/controls/TScrollBar.h"

namespace plat {

namespace {
// The own bar's thickness; a bar from the look brings its own.
constexpr float kOwnBarWidth = 10;
// The list's frame, one pixel wide, that rows stay inside.
constexpr float kFrame = 1;
}  // namespace

const ClassInfo& TListBox::StaticClass() {
    static const ClassInfo info = ClassBuilder<TListBox>("TListBox", &TStyledControl::StaticClass())
                                      .creatable()
                                      .property<&TListBox::ItemIndex, &TListBox::SetItemIndex>("ItemIndex")
                                      .property<&TListBox::MultiSelect, &TListBox::SetMultiSelect>("MultiSelect")
                                      .property<&TListBox::ItemHeight, &TListBox::SetItemHeight>("ItemHeight")
                                      .event<&TListBox::OnChange>("OnChange")
                                      .build();
    return info;
}

TListBox::TListBox(TComponent* owner) : TStyledControl(owner) {
    SetCanFocus(true);
    SetDisableFocusEffect(true);
    SetClipChildren(true);
    Touch()->SetInteractiveGestures({TInteractiveGesture::igPan});
}

void TListBox::AddElement(TElement* child) {
    // The item becomes a child first, because addItem leads through ItemsChanged to a layout.
    // RemoveElement runs the other way round.
    TStyledControl::AddElement(child);
    if (auto* item = dynamic_cast<TListBoxItem*>(child)) addItem(item);
}

void TListBox::RemoveElement(TElement* child) {
    if (auto* item = dynamic_cast<TListBoxItem*>(child)) {
        // Cleared while the item is still listed; markFocusedRow reaches listed rows only, so the
        // mark would otherwise leave with the item.
        item->SetIsFocused(false);
        removeItem(item);
    }
    TStyledControl::RemoveElement(child);
}

void TListBox::ItemsChanged() {
    // A selected row that left takes the selection with it.
    if (itemIndex_ >= Count()) itemIndex_ = -1;
    markFocusedRow();
    layoutItems();
}

// The list itself plays no focus effect (DisableFocusEffect); it shows the focus on the
// row the keys work from, the selected one or else the first, as desktop lists do.
void TListBox::markFocusedRow() {
    const int current = itemIndex_ >= 0 && itemIndex_ < Count() ? itemIndex_ : 0;
    for (int i = 0; i < Count(); ++i) ListItems(i)->SetIsFocused(IsFocused() && i == current);
}

void TListBox::DoEnter() {
    TStyledControl::DoEnter();
    markFocusedRow();
}

void TListBox::DoExit() {
    TStyledControl::DoExit();
    markFocusedRow();
}

void TListBox::ItemSelected(TListBoxItem& item) {
    const int index = IndexOf(&item);
    if (index >= 0 && index != itemIndex_) SetItemIndex(index);
}

void TListBox::SetItemHeight(float h) {
    // Written as !(h > 0) so that NaN is refused along with zero and negatives; itemAt and KeyDown
    // divide by this height.
    if (h == itemHeight_ || !(h > 0)) return;
    itemHeight_ = h;
    layoutItems();
}

float TListBox::viewportHeight() const {
    const TBounds& pad = *Padding();
    // The 2 is the frame's top and bottom lines: a list 100 high without padding shows 98 of rows.
    return std::max(0.0f, Height() - pad.Top() - pad.Bottom() - 2);
}

// Half a pixel of tolerance keeps rounding from bringing up a bar: five rows of 19 make 95, which
// still counts as fitting into 94.6.
bool TListBox::CanScroll() const { return Count() * itemHeight_ > viewportHeight() + 0.5f; }

TScrollBar* TListBox::ScrollBar() const { return lookBar_ ? lookBar_ : ownBar_; }

float TListBox::scrollBarSpace() const {
    const TScrollBar* bar = ScrollBar();
    // A hidden bar takes no room, so the rows then use the full width.
    if (!bar || !bar->Visible()) return 0;
    return bar->Width() + bar->Margins()->Left() + bar->Margins()->Right();
}

// Rows scroll under the frame, not over it; the look and the bar keep the whole rectangle.
gfx::RectF TListBox::ChildClip(const TControl& child) const {
    if (!dynamic_cast<const TListBoxItem*>(&child)) return TStyledControl::ChildClip(child);
    const TBounds& pad = *Padding();
    return {kFrame + pad.Left(), kFrame + pad.Top(), Width() - kFrame - pad.Right(), Height() - kFrame - pad.Bottom()};
}

void TListBox::layoutItems() {
    // Ten rows of 19 make 190; in a viewport of 98 the furthest scroll is 92, so a scroll_ of 120
    // becomes 92. Callers may therefore add to scroll_ freely as long as they come here next.
    const float maxScroll = std::max(0.0f, Count() * itemHeight_ - viewportHeight());
    scroll_ = std::clamp(scroll_, 0.0f, maxScroll);
    // Goes before the width is worked out, since it decides whether the bar is visible and
    // scrollBarSpace depends on that.
    syncScrollBar();
    const float inset = kFrame;
    const float width = Width() - 2 * inset - Padding()->Left() - Padding()->Right() - scrollBarSpace();
    float y = inset + Padding()->Top() - scroll_;
    for (TListBoxItem* item : items()) {
        item->SetBounds(inset + Padding()->Left(), y, std::max(0.0f, width), itemHeight_);
        y += itemHeight_;
    }
    Repaint();
}

void TListBox::syncScrollBar() {
    TScrollBar* bar = ScrollBar();
    if (!bar) return;
    bar->SetVisible(CanScroll());
    // Only the list's own bar is placed here; one from the look keeps the place the look gives it.
    if (bar == ownBar_) {
        const TBounds& pad = *Padding();
        bar->SetBounds(Width() - 1 - pad.Right() - kOwnBarWidth, 1 + pad.Top(), kOwnBarWidth,
                       std::max(0.0f, Height() - 2 - pad.Top() - pad.Bottom()));
    }
    bar->SetOrientation(TOrientation::orVertical);
    bar->SetMin(0);
    // The maximum is the height of all rows, not the last scroll position: with 190 of rows and a
    // viewport of 98, the bar gets 190 and 98 while scroll_ stops at 92.
    bar->SetMax(std::max(viewportHeight(), Count() * itemHeight_));
    bar->SetViewportSize(viewportHeight());
    bar->SetSmallChange(itemHeight_);
    bar->SetValue(scroll_);
}

void TListBox::scrollBarChanged(TObject* self, TObject* sender) {
    auto& list = *static_cast<TListBox*>(self);
    // The own bar keeps its handler after a later look brings a bar, so changes from the one not
    // in use are ignored.
    if (sender != list.ScrollBar()) return;
    list.scroll_ = list.ScrollBar()->Value();
    list.layoutItems();
}

void TListBox::Resized() { layoutItems(); }
void TListBox::Loaded() {
    TStyledControl::Loaded();
    layoutItems();
}
void TListBox::ApplyStyle() {
    TStyledControl::ApplyStyle();
    // The own bar is made once, for the first look without one. It is kept and hidden if a later
    // look supplies a bar.
    if (!lookBar_ && !ownBar_) {
        ownBar_ = new TScrollBar(this);
        ownBar_->SetParent(this);
    }
    if (ownBar_) ownBar_->SetVisible(!lookBar_ && CanScroll());
    // Attached at each style change, because the bar in use may be a different one now.
    if (TScrollBar* bar = ScrollBar()) bar->OnChange = TNotifyEvent(this, &TListBox::scrollBarChanged);
    layoutItems();
}

// A look without a "vscrollbar" gets a bar of the list's own.
const LookContract& TListBox::LookParts() const {
    static const LookContract parts =
        LookContract::Of<TListBox>().part<&TListBox::lookBar_>("vscrollbar", PartNeed::Optional).build();
    return parts;
}

void TListBox::SetItemIndex(int index) {
    if (index == itemIndex_) return;
    // Set before the rows are marked, so that ItemSelected, called by the newly marked row, finds
    // nothing left to do.
    itemIndex_ = index;
    for (int i = 0; i < Count(); ++i) ListItems(i)->SetIsSelected(i == index);
    markFocusedRow();
    // The sender is the row now selected, or the list itself when the index names no row.
    if (!IsLoading() && OnChange) OnChange(ListItems(index) ? static_cast<TObject*>(ListItems(index)) : this);
}

void TListBox::select(int index) {
    // Takes the -1 that itemAt gives for a point on no row, so a press below the last row keeps
    // the selection.
    if (index < 0 || index >= Count() || index == itemIndex_) return;
    SetItemIndex(index);
    // Keep the selected row in view.
    const float top = index * itemHeight_;
    // With rows of 19, a viewport of 98 and scroll_ at 0, row 7 spans 133 to 152, so scroll_
    // becomes 54 and the row sits at the bottom edge. Going back to row 1, whose top is 19, sets
    // scroll_ to 19.
    if (top < scroll_) scroll_ = top;
    else if (top + itemHeight_ > scroll_ + viewportHeight()) scroll_ = top + itemHeight_ - viewportHeight();
    layoutItems();
}

int TListBox::itemAt(float y) const {
    // Undoes the placing in layoutItems: without padding, y = 50 with scroll_ = 38 and rows of 19
    // gives 87 / 19 = 4.58, so row 4. The check that follows precedes the cast, as converting NaN
    // or infinity to int is undefined.
    const float row = (y - 1 - Padding()->Top() + scroll_) / itemHeight_;
    if (!std::isfinite(row) || row < 0) return -1;
    const int index = static_cast<int>(std::floor(row));
    return index < Count() ? index : -1;
}

// Rows take no hits of their own: the list handles presses over them. The scroll bar's
// parts take theirs.
TControl* TListBox::ObjectAtPoint(gfx::PointF clientPoint) {
    if (!Visible() || !Enabled()) return nullptr;
    if (TScrollBar* bar = ScrollBar(); bar && bar->IsShown())
        if (TControl* hit = bar->ObjectAtPoint(clientPoint)) return hit;
    return (HitTest() && PointInObject(clientPoint)) ? this : nullptr;
}

void TListBox::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    dragging_ = true;
    select(itemAt(y));
}

void TListBox::MouseMove(TShiftState shift, float x, float y) {
    TStyledControl::MouseMove(shift, x, y);
    // Clamping lets a drag beyond the list scroll it row by row. At height 100 without padding and
    // rows of 19, the lower edge hits row 5, which select brings into view with scroll_ = 16; the
    // next move then hits row 6.
    if (dragging_) select(itemAt(std::clamp(y, 0.0f, Height())));
}

void TListBox::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseUp(button, shift, x, y);
    if (button == TMouseButton::mbLeft) dragging_ = false;
}

// Without the capture no release may arrive, and later moves would go on selecting.
void TListBox::CaptureLost() { dragging_ = false; }

void TListBox::MouseWheel(TShiftState shift, int wheelDelta, bool& handled) {
    TStyledControl::MouseWheel(shift, wheelDelta, handled);
    if (handled || !CanScroll()) return;
    // 120 units are one wheel notch, worth three rows: -120 with rows of 19 moves the rows up by
    // 57, and smaller deltas move them in proportion.
    scroll_ -= static_cast<float>(wheelDelta) / 120.0f * itemHeight_ * 3;
    layoutItems();
    handled = true;
}

bool TListBox::HandleGesture(const TGestureEventInfo& info) {
    if (info.GestureID != igiPan) return false;
    const gfx::PointF at{info.Location.X, info.Location.Y};
    const gfx::PointF delta{at.x - panLast_.x, at.y - panLast_.y};
    panLast_ = at;
    // The first event of a pan only records its starting point; its delta would be measured from
    // where the previous pan ended.
    if (info.Flags.contains(TInteractiveGestureFlag::gfBegin)) return false;
    return ScrollByPan(delta);
}

bool TListBox::ScrollByPan(gfx::PointF delta) {
    const TScrollBar* bar = ScrollBar();
    if (!bar || !bar->IsShown() || !(delta.y != 0) || !std::isfinite(delta.y)) return false;
    // The rows follow the finger: a pan upwards shows the rows further down.
    const float before = scroll_;
    scroll_ -= delta.y;
    layoutItems();
    // True only if the rows moved, so a pan against either end is reported as not used.
    return scroll_ != before;
}

void TListBox::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    TStyledControl::KeyDown(key, keyChar, shift);
    if (Count() == 0) return;
    // A page is the number of whole rows in view, 98 / 19 giving 5, and at least 1 so that paging
    // still moves in a very low list.
    const int visible = std::max(1, static_cast<int>(viewportHeight() / itemHeight_));
    switch (key) {
        case vk::Up:
        // With nothing selected, itemIndex_ is -1 and the clamp turns -2 into 0, so Up selects the
        // first row just as Down does.
        case vk::Left: select(std::max(0, itemIndex_ - 1)); break;
        case vk::Down:
        case vk::Right: select(std::min(Count() - 1, itemIndex_ + 1)); break;
        case vk::Home: select(0); break;
        case vk::End: select(Count() - 1); break;
        case vk::Prior: select(std::max(0, itemIndex_ - visible)); break;
        case vk::Next: select(std::min(Count() - 1, itemIndex_ + visible)); break;
        default:
            if (keyChar >= U' ') {
                for (int i = 0; i < Count(); ++i) {
                    const std::string& t = ListItems(i)->Text();
                    // Characters from 128 up match no row, yet they are used up below like the
                    // others.
                    if (!t.empty() && std::tolower(static_cast<unsigned char>(t[0])) ==
                                          std::tolower(static_cast<int>(keyChar & 0x7F)) && keyChar < 128) {
                        select(i);
                        break;
                    }
                }
                keyChar = 0;
            }
            return;
    }
    key = 0;
}

}  // namespace plat
