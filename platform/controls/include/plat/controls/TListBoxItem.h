#pragma once
#include "plat/controls/TTextControl.h"

namespace plat {

class TListBoxItem : public TTextControl {
    PLAT_CLASS(TListBoxItem)
public:
    explicit TListBoxItem(TComponent* owner);
    ~TListBoxItem() override;

    bool IsSelected() const { return State(ControlState::Selected); }
    void SetIsSelected(bool s);
    // The row a drop-down list points at (with the pointer or the keys). Such rows take no
    // hits themselves, so the highlight wears the row's hover look.
    bool IsHighlighted() const { return IsMouseOver(); }
    void SetIsHighlighted(bool h) { SetIsMouseOver(h); }

    // The list it belongs to, if any (a list box, or a combo box's drop-down list).
    class TItemList* List() const { return list_; }


private:
    friend class TItemList;
    TItemList* list_ = nullptr;
};

// What holds list items: a list box, or a combo box.
class TItemList {
public:
    virtual ~TItemList();
    int Count() const { return static_cast<int>(items_.size()); }
    // The item at a position counted from 0, or null outside 0..Count()-1.
    TListBoxItem* ListItems(int index) const;
    int IndexOf(const TListBoxItem* item) const;

protected:
    // An item arrived or left, or one said it is selected.
    virtual void ItemsChanged() {}
    virtual void ItemSelected(TListBoxItem&) {}
    void addItem(TListBoxItem* item);
    void removeItem(TListBoxItem* item);
    const std::vector<TListBoxItem*>& items() const { return items_; }

private:
    friend class TListBoxItem;
    std::vector<TListBoxItem*> items_;
};

}  // namespace plat
