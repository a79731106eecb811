/*
 * Ties each item to the TItemList that lists it through the back pointer list_. Adding sets it,
 * while removal and the list's destructor clear it, so either side may be destroyed first. An item
 * that becomes selected reports to its list, which decides what that means for the others.
 */
#include "plat/controls/TListBoxItem.h"

#include <algorithm>

namespace plat {

const ClassInfo& TListBoxItem::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TListBoxItem>("TListBoxItem", &TTextControl::StaticClass())
            .creatable()
            .property<&TListBoxItem::IsSelected, &TListBoxItem::SetIsSelected>("IsSelected")
            .build();
    return info;
}

TListBoxItem::TListBoxItem(TComponent* owner) : TTextControl(owner) {
    SetHeight(19);
    SetHitTest(true);
    DeclareState(ControlState::Selected);
}

TListBoxItem::~TListBoxItem() {
    if (list_) list_->removeItem(this);
}

void TListBoxItem::SetIsSelected(bool s) {
    if (s == IsSelected()) return;
    SetState(ControlState::Selected, s);
    Repaint();
    // Only turning on is reported, so a list can deselect its other rows without being called
    // back.
    if (s && list_) list_->ItemSelected(*this);
}

TItemList::~TItemList() {
    for (TListBoxItem* item : items_) item->list_ = nullptr;
}

TListBoxItem* TItemList::ListItems(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<std::size_t>(index)];
}

int TItemList::IndexOf(const TListBoxItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TItemList::addItem(TListBoxItem* item) {
    items_.push_back(item);
    item->list_ = this;
    ItemsChanged();
    // An item selected before it had a list could tell no one then, so it is reported now, after
    // ItemsChanged has taken it in.
    if (item->IsSelected()) ItemSelected(*item);
}

void TItemList::removeItem(TListBoxItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->list_ = nullptr;
    ItemsChanged();
}

}  // namespace plat
