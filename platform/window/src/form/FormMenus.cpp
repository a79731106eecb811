// What opens over the window's controls: the main menu bar with its drop-downs, and a
// control's drop-down (a combo box's list).

#include "menu/MenuBar.h"
#include "plat/controls/TDropDown.h"
#include "plat/window/TForm.h"

namespace plat {

std::optional<gfx::RectF> TForm::MenuItemBounds(const TMenuItem& item) const {
    return menuBar_ ? menuBar_->itemBounds(item) : std::nullopt;
}

void TForm::MenuChanged() {
    if (menuBar_) InvalidateRect(menuBar_->damage());
}

bool TForm::IsMenuOpen(const TMenuItem& item) const { return menuBar_ && menuBar_->isOpen(item); }

int TForm::MenuBarHeight() const { return menuBar_ ? MenuBar::kHeight : 0; }

void TForm::ShowDropDown(TDropDown& dropDown) {
    if (dropDown_ == &dropDown) return;
    if (dropDown_) dropDown_->CloseDropDown(false);
    dropDown_ = &dropDown;
    dropDown.SetParent(this);  // last: drawn over everything, hit first
    dropDown.InvalidateArea();
}

void TForm::DropDownClosed(TDropDown& dropDown) {
    if (dropDown_ == &dropDown) dropDown_ = nullptr;
    dropDown.SetParent(nullptr);
}

void TForm::menuChanged() {
    if (menuBar_ && menuBar_->takeChanged()) InvalidateRect(menuBar_->damage());
}

}  // namespace plat
