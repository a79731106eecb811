/*
 * Keeps a single choice from a list of items that are not children of the box, and shows the
 * chosen one's text in the look's "text" part. Keys, the wheel and items that become selected all
 * end in SetItemIndex, which marks the items, refreshes the text and fires OnChange. DropDown
 * creates a ComboPopup that borrows the items, and while popup_ is set the box passes pointer
 * moves and releases on to the popup's list. A closed popup waits in closed_ until the next
 * DropDown or the destructor frees it.
 */
#include "plat/controls/TComboBox.h"

#include <algorithm>
#include <cctype>

#include "lists/ComboPopup.h"
#include "plat/controls/IWindow.h"
#include "plat/styles/TText.h"

namespace plat {

const ClassInfo& TComboBox::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TComboBox>("TComboBox", &TStyledControl::StaticClass())
            .creatable()
            .property<&TComboBox::ItemIndex, &TComboBox::SetItemIndex>("ItemIndex")
            .property<&TComboBox::DropDownCount, &TComboBox::SetDropDownCount>("DropDownCount")
            .property<&TComboBox::ListBoxResource, &TComboBox::SetListBoxResource>("ListBoxResource")
            .event<&TComboBox::OnChange>("OnChange")
            .build();
    return info;
}

TComboBox::TComboBox(TComponent* owner) : TStyledControl(owner) {
    SetCanFocus(true);
    DeclareState(ControlState::DropDown);
    DeclareState(ControlState::Open);
}

// The list's being open is told to the look under both names styles use for it.
void TComboBox::setOpen(bool open) {
    SetState(ControlState::DropDown, open);
    SetState(ControlState::Open, open);
}

TComboBox::~TComboBox() {
    // The open list has the items as its rows, so it must give them back before the popup goes;
    // the loop below then finds all of them to detach.
    if (popup_) {
        popup_->List().releaseRows();
        if (IWindow* window = Window()) window->DropDownClosed(*popup_);
        popup_.reset();
    }
    // A closed popup still holds a reference to this box, so it is freed while the box's members
    // are intact.
    closed_.reset();
    // Items are not in the tree; they only lose their list.
    while (Count() > 0) removeItem(ListItems(Count() - 1));
}

// Items go to the drop-down list, not among the box's own children.
void TComboBox::AddElement(TElement* child) {
    if (auto* item = dynamic_cast<TListBoxItem*>(child)) {
        // addItem appends without looking, so an item that is already listed has to be kept out
        // here or it would take two places.
        if (IndexOf(item) < 0) addItem(item);
        updateShownText();
        return;
    }
    TStyledControl::AddElement(child);
}

void TComboBox::RemoveElement(TElement* child) {
    if (auto* item = dynamic_cast<TListBoxItem*>(child)) {
        removeItem(item);
        updateShownText();
        return;
    }
    TStyledControl::RemoveElement(child);
}

void TComboBox::ItemSelected(TListBoxItem& item) {
    const int index = IndexOf(&item);
    if (index >= 0) SetItemIndex(index);
}

// The index is not checked against the items, since a stored one may come first. An index without
// an item, such as -1, selects nothing and gives an empty text, because ListItems returns null for
// it.
void TComboBox::SetItemIndex(int index) {
    if (index == itemIndex_) return;
    // Set before the items are marked: marking the new one calls back through ItemSelected, which
    // then finds the index current and returns. Set afterwards, one change would fire OnChange
    // twice.
    itemIndex_ = index;
    for (int i = 0; i < Count(); ++i) ListItems(i)->SetIsSelected(i == index);
    updateShownText();
    if (!IsLoading() && OnChange) OnChange(this);
}

void TComboBox::changeIndex(int index) {
    // std::clamp needs its lower bound not above its upper one, and without items the range would
    // be 0 to -1.
    if (Count() == 0) return;
    SetItemIndex(std::clamp(index, 0, Count() - 1));
}

std::string TComboBox::SelectedText() const {
    TListBoxItem* item = ListItems(itemIndex_);
    return item ? item->Text() : std::string();
}

void TComboBox::ApplyStyle() {
    TStyledControl::ApplyStyle();
    updateShownText();
}

const LookContract& TComboBox::LookParts() const {
    static const LookContract parts =
        LookContract::Of<TComboBox>().part<&TComboBox::textPart_>("text", PartNeed::Required).build();
    return parts;
}

// Marking the item comes back through ItemSelected with the index already current, so this step
// fires no OnChange.
void TComboBox::Loaded() {
    TStyledControl::Loaded();
    // The stored index may have arrived before the items did.
    if (ListItems(itemIndex_)) ListItems(itemIndex_)->SetIsSelected(true);
    updateShownText();
}

void TComboBox::updateShownText() {
    if (textPart_) textPart_->SetText(SelectedText());
    Repaint();
}

// Each call moves the choice by one item whatever the size of the delta: -120 and -360 both go
// from item 2 to item 3. The event counts as handled even at the ends, where the choice stays put.
void TComboBox::MouseWheel(TShiftState shift, int wheelDelta, bool& handled) {
    TStyledControl::MouseWheel(shift, wheelDelta, handled);
    if (wheelDelta < 0) {
        if (itemIndex_ < Count() - 1) changeIndex(itemIndex_ + 1);
    } else if (itemIndex_ > 0) {
        changeIndex(itemIndex_ - 1);
    }
    handled = true;
}

void TComboBox::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    TStyledControl::KeyDown(key, keyChar, shift);
    // Tested before the switch, which would take Alt+Down as a plain step to the next item.
    if (key == vk::F4 || (key == vk::Down && shift.contains(TShiftStateFlag::ssAlt))) {
        DropDown();
        key = 0;
        return;
    }
    switch (key) {
        case vk::Up:
        case vk::Left: if (itemIndex_ > 0) changeIndex(itemIndex_ - 1); break;
        case vk::Down:
        case vk::Right: if (itemIndex_ < Count() - 1) changeIndex(itemIndex_ + 1); break;
        case vk::Home: changeIndex(0); break;
        case vk::End: changeIndex(Count() - 1); break;
        // A page is dropDownCount_ items, and changeIndex clamps the result: with 20 items and a
        // count of 8, Next goes from 5 to 13 and then to 19.
        case vk::Prior: changeIndex(itemIndex_ - static_cast<int>(dropDownCount_)); break;
        case vk::Next: changeIndex(itemIndex_ + static_cast<int>(dropDownCount_)); break;
        default:
            if (keyChar >= U' ' && keyChar < 128) {
                // The search starts at the top each time, so repeating a letter stays on the first
                // item that begins with it. The character is used up even when nothing matches,
                // while key is left as it was.
                for (int i = 0; i < Count(); ++i) {
                    const std::string& t = ListItems(i)->Text();
                    if (!t.empty() && std::tolower(static_cast<unsigned char>(t[0])) == std::tolower(static_cast<int>(keyChar))) {
                        changeIndex(i);
                        break;
                    }
                }
                keyChar = 0;
            }
            return;
    }
    key = 0;
}

void TComboBox::DropDown() {
    IWindow* window = Window();
    if (popup_ || !window || Count() == 0) return;
    closed_.reset();
    popup_ = std::make_unique<ComboPopup>(*this);
    // Below the box as it is drawn, upright, whatever the turn of what holds it.
    const gfx::RectF onScreen = AbsoluteRect();
    const gfx::PointF at = window->ClientPointOf({onScreen.left, onScreen.bottom + 2});
    popup_->Position()->SetPoint({std::round(at.x), std::round(at.y)});
    // Widened to the box but not narrowed: a popup 120 wide under a box of 150.4 becomes 150,
    // under a box of 100 it stays 120.
    popup_->SetWidth(std::max(popup_->Width(), std::round(onScreen.width())));
    window->ShowDropDown(*popup_);
    setOpen(true);
    Repaint();
}

void TComboBox::dropDownClosed() {
    if (!popup_) return;
    // Moved rather than destroyed, so that a method of the popup or its list that is still on the
    // call stack can finish. With popup_ empty, a second call does nothing.
    closed_ = std::move(popup_);
    setOpen(false);
    Repaint();
}

void TComboBox::CaptureLost() { press_.cancel(*this); }

void TComboBox::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    if (press_.down(*this, button, PressTracker::Shows::WhileHeld)) DropDown();
}

// A press on the box, a drag into its list and a release on a row choose that row.
void TComboBox::MouseMove(TShiftState shift, float x, float y) {
    TStyledControl::MouseMove(shift, x, y);
    if (!popup_) return;
    // Points travel from the box's coordinates to absolute ones and then to the list's. Moves
    // outside the list are not passed on, so they leave the highlight where it was.
    ComboPopupList& list = popup_->List();
    const gfx::PointF p = LocalToAbsolute({x, y});
    if (list.PointInObject(p)) {
        const gfx::PointF local = *list.AbsoluteToLocal(p);  // inside it, so invertible
        list.MouseMove(shift, local.x, local.y);
    }
}

void TComboBox::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseUp(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    // The press is ended before the popup is looked at, so it is ended whether or not a list is
    // open. A release outside the list, as after a plain click on the box, is not passed on to it.
    press_.up(*this, button, x, y);
    if (!popup_) return;
    ComboPopupList& list = popup_->List();
    const gfx::PointF p = LocalToAbsolute({x, y});
    if (list.PointInObject(p)) {
        const gfx::PointF local = *list.AbsoluteToLocal(p);  // inside it, so invertible
        list.MouseUp(button, shift, local.x, local.y);
    }
}

}  // namespace plat
