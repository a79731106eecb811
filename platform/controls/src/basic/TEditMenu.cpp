// The edit box's context menu: the editing commands, each enabled only when it can act.

#include <algorithm>

#include "plat/controls/ContextMenu.h"
#include "plat/controls/TEdit.h"
#include "plat/controls/IWindow.h"
#include "plat/scene/Scene.h"

namespace plat {

namespace {
bool pastes(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return !text.empty();
}
}  // namespace

void TEdit::ShowContextMenu(gfx::PointF local, bool byKeyboard) {
    IWindow* window = Window();
    if (menu_ || !window) return;
    closedMenu_.reset();
    const bool selected = SelLength() > 0;
    std::vector<ContextMenuEntry> entries{
        {"Undo", "Ctrl+Z", CanUndo(), [this] { Undo(); }},
        {"Redo", "Ctrl+Y", CanRedo(), [this] { Redo(); }},
        {},
        {"Cut", "Ctrl+X", CanCopy(), [this] { CutToClipboard(); }},
        {"Copy", "Ctrl+C", CanCopy(), [this] { CopyToClipboard(); }},
        {"Paste", "Ctrl+V", pastes(window->ClipboardText()), [this] { PasteFromClipboard(); }},
        {"Delete", "", selected, [this] { DeleteSelection(); }},
        {},
        {"Select All", "Ctrl+A", SelLength() < text_.size(), [this] {
             SelectAll();
             OfferSelection();
         }},
    };
    menu_ = std::make_unique<ContextMenu>(std::move(entries), [this] { closedMenu_ = std::move(menu_); });
    menu_->Open(*window, LocalToAbsolute(local));
    // Opened from the keyboard, it is driven from there at once.
    if (byKeyboard) menu_->DropDownKey(vk::Home);
}

// A menu open when the box goes leaves the window with it.
void TEdit::dropMenu() {
    if (!menu_) return;
    if (IWindow* window = Window()) window->DropDownClosed(*menu_);
    menu_.reset();
}

}  // namespace plat
