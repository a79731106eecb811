#pragma once
// A menu that opens over the window at a point, for a control (the edit box's Undo, Cut,
// Paste...). Its frame wears the look's "menuviewstyle", its rows "menuitemstyle" and its
// separators "menuseparatorstyle", so it is drawn in the look in force. A row that cannot
// act shows dimmed and cannot be chosen. The highlight follows the pointer and the Up and
// Down keys over the rows that can act; a left click, Enter or Space chooses the row; Esc,
// Tab or a press elsewhere closes the menu without a choice. It is owned by its opener,
// which hears when it closes, before a choice is carried out.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plat/controls/TDropDown.h"

namespace plat {

class IWindow;

struct ContextMenuEntry {
    std::string text;      // empty: a separator
    std::string shortcut;  // shown at the row's right
    bool enabled = true;
    std::function<void()> chosen;
};

class ContextMenu : public TDropDown {
    PLAT_CLASS(ContextMenu)
public:
    ContextMenu(std::vector<ContextMenuEntry> entries, std::function<void()> closed);

    // Shows it in the window with its top-left corner at `at` (window coordinates), moved
    // as little as needed to show whole.
    void Open(IWindow& window, gfx::PointF at);
    bool IsOpen() const { return open_; }

    // The highlighted entry's position, -1 for none; only a row that can act takes it.
    int Highlight() const { return highlight_; }
    void SetHighlight(int index);
    // The row showing an entry's text, for finding it on the screen.
    TControl* Row(std::string_view text) const;
    bool IsEnabled(std::string_view text) const;

    void CloseDropDown(bool accept) override;
    bool DropDownKey(TKey key) override;
    std::string DefaultStyleLookupName() const override { return "menuviewstyle"; }
    // Its rows take no hits of their own: the menu follows the pointer over them.
    TControl* ObjectAtPoint(gfx::PointF clientPoint) override;
    void MouseMove(TShiftState shift, float x, float y) override;
    void MouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
    void MouseLeave() override;

private:
    int entryAt(float y) const;
    void step(int direction, int from);
    void choose(int index);

    std::vector<ContextMenuEntry> entries_;
    std::vector<TControl*> rows_;
    std::function<void()> closed_;
    int highlight_ = -1;
    bool open_ = false;
};

}  // namespace plat
