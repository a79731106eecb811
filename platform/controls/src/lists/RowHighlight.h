#pragma once
// The highlighted row of a list whose rows take no hits of their own (a combo box's
// drop-down): the list moves it as the pointer goes over the rows and as the arrow keys
// are pressed. Moving it changes the row that loses it and the row that takes it, and no
// other; each row shows its own highlight.

#include <algorithm>
#include <vector>

#include "plat/controls/TListBoxItem.h"

namespace plat {

class RowHighlight {
public:
    explicit RowHighlight(int index = -1) : index_(index) {}
    int index() const { return index_; }

    // To the row at `index`, kept among the rows; nothing without rows. True when it moved.
    bool moveTo(const std::vector<TListBoxItem*>& rows, int index) {
        if (rows.empty()) return false;
        index = std::clamp(index, 0, static_cast<int>(rows.size()) - 1);
        if (index == index_) return false;
        show(rows, index_, false);
        index_ = index;
        show(rows, index_, true);
        return true;
    }
    // Shows it on the rows as they are now (after they arrive).
    void showOn(const std::vector<TListBoxItem*>& rows) const { show(rows, index_, true); }
    // Takes it off every row (before they go back to their owner).
    void clearFrom(const std::vector<TListBoxItem*>& rows) const { show(rows, index_, false); }

private:
    static void show(const std::vector<TListBoxItem*>& rows, int index, bool on) {
        if (index >= 0 && index < static_cast<int>(rows.size())) rows[static_cast<std::size_t>(index)]->SetIsHighlighted(on);
    }
    int index_;
};

}  // namespace plat
