#include "lists/ComboPopup.h"

#include <algorithm>
#include <cmath>

#include "plat/controls/IWindow.h"
#include "plat/controls/TComboBox.h"

namespace plat {

const ClassInfo& ComboPopupList::StaticClass() {
    static const ClassInfo info = ClassBuilder<ComboPopupList>("ComboPopupList", &TStyledControl::StaticClass()).build();
    return info;
}

const ClassInfo& ComboPopup::StaticClass() {
    static const ClassInfo info = ClassBuilder<ComboPopup>("ComboPopup", &TDropDown::StaticClass()).build();
    return info;
}

const ClassInfo& TDropDown::StaticClass() {
    static const ClassInfo info = ClassBuilder<TDropDown>("TDropDown", &TStyledControl::StaticClass()).build();
    return info;
}

ComboPopupList::ComboPopupList(TComponent* owner, TComboBox& combo) : TStyledControl(owner), combo_(combo) {
    SetClipChildren(true);
    // The combo box's rows are lent to the list while it is open. Closed, they belong to no
    // window and miss its switches: each opening has them look again in the window's book.
    for (int i = 0; i < combo_.Count(); ++i) {
        TListBoxItem* item = combo_.ListItems(i);
        rows_.push_back(item);
        item->SetParent(this);
        item->NeedStyleLookup();
    }
    highlight_ = RowHighlight(combo_.ItemIndex());
    highlight_.showOn(rows_);
}

ComboPopupList::~ComboPopupList() { releaseRows(); }

void ComboPopupList::releaseRows() {
    highlight_.clearFrom(rows_);
    const std::vector<TListBoxItem*> rows = std::move(rows_);
    rows_.clear();
    for (TListBoxItem* item : rows) item->SetParent(nullptr);
}

void ComboPopupList::RemoveElement(TElement* child) {
    rows_.erase(std::remove(rows_.begin(), rows_.end(), child), rows_.end());
    // The row now at the highlighted place shows it; the one leaving is not touched.
    highlight_.showOn(rows_);
    TStyledControl::RemoveElement(child);
}

std::string ComboPopupList::DefaultStyleLookupName() const { return combo_.ListBoxResource(); }

void ComboPopupList::Resized() { layoutRows(); }

void ComboPopupList::layoutRows() {
    float y = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->SetBounds(0, y, Width(), RowHeight());
        y += RowHeight();
    }
}

void ComboPopupList::SetHighlight(int index) { highlight_.moveTo(rows_, index); }

int ComboPopupList::rowAt(float y) const {
    const float row = y / RowHeight();
    // Tested before the cast, which would turn -0.5 into row 0.
    if (!std::isfinite(row) || row < 0) return -1;
    const int index = static_cast<int>(row);
    return index < static_cast<int>(rows_.size()) ? index : -1;
}

// Rows take no hits of their own: the list follows the pointer over them.
TControl* ComboPopupList::ObjectAtPoint(gfx::PointF clientPoint) {
    if (!Visible() || !Enabled()) return nullptr;
    return PointInObject(clientPoint) ? this : nullptr;
}

void ComboPopupList::MouseMove(TShiftState shift, float x, float y) {
    TStyledControl::MouseMove(shift, x, y);
    if (const int row = rowAt(y); row >= 0) SetHighlight(row);
}

void ComboPopupList::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseUp(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    const int row = rowAt(y);
    // rowAt looks at y alone; a release beside the list must not choose.
    if (row < 0 || !LocalRect().contains({x, y})) return;
    SetHighlight(row);
    if (auto* popup = dynamic_cast<ComboPopup*>(Parent())) popup->CloseDropDown(true);
}

// Owned by its combo box alone; the window only shows it while it is open.
ComboPopup::ComboPopup(TComboBox& combo) : TDropDown(nullptr), combo_(combo) {
    constexpr float kInset = 4;
    list_ = new ComboPopupList(this, combo);
    list_->SetParent(this);
    list_->SetAlign(TAlignLayout::alClient);
    Padding()->Set(kInset, kInset, kInset, kInset);
    // Three items make a popup 3 * 19 + 8 = 65 high; thirty items with a DropDownCount of 8 make
    // it 160.
    const int rows = std::clamp(combo.Count(), 1, static_cast<int>(std::max<std::int64_t>(1, combo.DropDownCount())));
    SetSize(std::max(combo.Width(), 100.0f), rows * list_->RowHeight() + 2 * kInset);
}

// However the user closes the list (a choice, Esc, Tab, a press beside it, the window
// losing the focus), the box takes the item highlighted in it: what the user pointed at or
// moved to last is what the box shows.
void ComboPopup::CloseDropDown(bool /*accept*/) {
    const int chosen = list_->Highlight();
    list_->releaseRows();
    if (IWindow* window = Window()) window->DropDownClosed(*this);
    combo_.dropDownClosed();
    if (chosen >= 0) combo_.SetItemIndex(chosen);
}

// True means the key was used.
bool ComboPopup::DropDownKey(TKey key) {
    switch (key) {
        case vk::Up: list_->SetHighlight(list_->Highlight() - 1); return true;
        case vk::Down: list_->SetHighlight(list_->Highlight() + 1); return true;
        case vk::Home: list_->SetHighlight(0); return true;
        // Any index past the end will do; SetHighlight clamps it to the last row.
        case vk::End: list_->SetHighlight(1 << 30); return true;
        case vk::Prior: list_->SetHighlight(list_->Highlight() - static_cast<int>(combo_.DropDownCount())); return true;
        case vk::Next: list_->SetHighlight(list_->Highlight() + static_cast<int>(combo_.DropDownCount())); return true;
        case vk::Return: CloseDropDown(true); return true;
        case vk::Escape:
        case vk::Tab: CloseDropDown(false); return true;
        default: return false;
    }
}

}  // namespace plat
