/*
 * Shows a column of entries as a drop-down and runs the action of the one chosen. The constructor
 * makes one row per entry, so an index means the same in entries_ and rows_, and highlight_ is
 * such an index or -1. Pointer and keys both move the highlight through SetHighlight and choose
 * through choose, which closes the menu and then runs the action. open_ lets CloseDropDown do its
 * work once for each Open.
 */
#include "plat/controls/ContextMenu.h"

#include <algorithm>
#include <cmath>

#include "plat/controls/IWindow.h"
#include "plat/controls/TTextControl.h"
#include "plat/styles/TText.h"

namespace plat {

namespace {

constexpr float kWidth = 180, kRowHeight = 22, kSeparatorHeight = 8;
// Between the frame's edge and the rows, as the looks' "content" part leaves it.
constexpr float kInsetX = 1, kInsetY = 3;
// A row that cannot act is shown this much see-through.
constexpr float kDimmed = 0.4f;

// One entry of the menu: its text and shortcut in "menuitemstyle", or a separator line.
class ContextMenuRow : public TTextControl {
    PLAT_CLASS(ContextMenuRow)
public:
    // An entry with an empty text is a separator: it takes the line style and is not dimmed even
    // when disabled.
    ContextMenuRow(TComponent* owner, const ContextMenuEntry& entry)
        : TTextControl(owner), shortcut_(entry.shortcut), separator_(entry.text.empty()) {
        DeclareState(ControlState::Selected);
        SetText(entry.text);
        if (!entry.enabled && !separator_) SetOpacity(kDimmed);
    }
    bool IsSeparator() const { return separator_; }
    void SetHighlighted(bool on) { SetState(ControlState::Selected, on); }
    std::string DefaultStyleLookupName() const override {
        return separator_ ? "menuseparatorstyle" : "menuitemstyle";
    }

protected:
    void ApplyStyle() override {
        TTextControl::ApplyStyle();
        // Set whenever a look is applied, since the part belongs to the look; a look without it
        // shows no shortcut.
        if (auto* part = FindStylePart<TText>("shortcut")) part->SetText(shortcut_);
    }

private:
    std::string shortcut_;
    bool separator_;
};

}  // namespace

const ClassInfo& ContextMenu::StaticClass() {
    static const ClassInfo info = ClassBuilder<ContextMenu>("ContextMenu", &TDropDown::StaticClass()).build();
    return info;
}

const ClassInfo& ContextMenuRow::StaticClass() {
    static const ClassInfo info = ClassBuilder<ContextMenuRow>("ContextMenuRow", &TTextControl::StaticClass()).build();
    return info;
}

ContextMenu::ContextMenu(std::vector<ContextMenuEntry> entries, std::function<void()> closed)
    : TDropDown(nullptr), entries_(std::move(entries)), closed_(std::move(closed)) {
    // y runs down the rows and ends as the menu's height: an entry, a separator and an entry start
    // at 3, 25 and 33, end at 55, and give a height of 58.
    float y = kInsetY;
    for (const ContextMenuEntry& entry : entries_) {
        auto* row = new ContextMenuRow(this, entry);
        row->SetParent(this);
        const float height = entry.text.empty() ? kSeparatorHeight : kRowHeight;
        row->SetBounds(kInsetX, y, kWidth - 2 * kInsetX, height);
        rows_.push_back(row);
        y += height;
    }
    SetSize(kWidth, y + kInsetY);
}

void ContextMenu::Open(IWindow& window, gfx::PointF at) {
    open_ = true;
    // Shown first, because the parent read next supplies the size the menu has to fit into.
    window.ShowDropDown(*this);
    const TControl* shownIn = ParentControl();
    if (!shownIn) return;
    gfx::PointF p = window.ClientPointOf(at);
    // Whole in the window: left of the point when it would run off the right, above it
    // when it would run off the bottom.
    if (p.x + Width() > shownIn->Width()) p.x = std::max(0.0f, shownIn->Width() - Width());
    // In a parent of 800 by 600, a menu of 180 by 58 asked for at (700, 580) opens at (620, 522):
    // sideways it is pushed in just far enough, while vertically its lower edge goes to the point.
    if (p.y + Height() > shownIn->Height()) p.y = std::max(0.0f, p.y - Height());
    Position()->SetPoint({std::round(p.x), std::round(p.y)});
}

// Finds the first entry with this text; separators are skipped, so an empty text finds nothing.
TControl* ContextMenu::Row(std::string_view text) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].text.empty() && entries_[i].text == text) return rows_[i];
    return nullptr;
}

bool ContextMenu::IsEnabled(std::string_view text) const {
    for (const ContextMenuEntry& entry : entries_)
        if (!entry.text.empty() && entry.text == text) return entry.enabled;
    return false;
}

void ContextMenu::SetHighlight(int index) {
    const bool takes = index >= 0 && index < static_cast<int>(entries_.size()) &&
                       !entries_[static_cast<std::size_t>(index)].text.empty() &&
                       entries_[static_cast<std::size_t>(index)].enabled;
    // Separators, disabled entries and indices out of range all become -1. A highlight_ of 0 or
    // more is therefore an entry that can act, which DropDownKey relies on when it passes it to
    // choose unchecked.
    if (!takes) index = -1;
    if (index == highlight_) return;
    if (highlight_ >= 0) static_cast<ContextMenuRow*>(rows_[static_cast<std::size_t>(highlight_)])->SetHighlighted(false);
    highlight_ = index;
    if (highlight_ >= 0) static_cast<ContextMenuRow*>(rows_[static_cast<std::size_t>(highlight_)])->SetHighlighted(true);
}

// To the next row that can act in `direction`, from `from`, round the end; none when no
// row can act.
void ContextMenu::step(int direction, int from) {
    const int n = static_cast<int>(entries_.size());
    for (int k = 1; k <= n; ++k) {
        // The remainder is taken twice because C++ gives a negative one for a negative value: with
        // four entries, one step up from 0 is -1, then 3. Since k reaches n, the search ends back
        // at the starting entry, and without entries the loop does not run.
        const int i = ((from + direction * k) % n + n) % n;
        const ContextMenuEntry& entry = entries_[static_cast<std::size_t>(i)];
        if (!entry.text.empty() && entry.enabled) {
            SetHighlight(i);
            return;
        }
    }
}

int ContextMenu::entryAt(float y) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const TControl& row = *rows_[i];
        const float top = row.Position()->Y();
        // The lower edge belongs to the next row, so a height on the border of two rows finds just
        // one of them.
        if (y >= top && y < top + row.Height()) return static_cast<int>(i);
    }
    return -1;
}

TControl* ContextMenu::ObjectAtPoint(gfx::PointF clientPoint) {
    if (!Visible() || !Enabled()) return nullptr;
    // The menu answers for its rows, so pointer events arrive here and entryAt finds the row.
    return PointInObject(clientPoint) ? this : nullptr;
}

void ContextMenu::MouseMove(TShiftState shift, float x, float y) {
    TDropDown::MouseMove(shift, x, y);
    // entryAt looks at the height alone, so a point beside the menu would still find a row without
    // the rectangle test.
    SetHighlight(LocalRect().contains({x, y}) ? entryAt(y) : -1);
}

void ContextMenu::MouseLeave() { SetHighlight(-1); }

void ContextMenu::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TDropDown::MouseUp(button, shift, x, y);
    if (button != TMouseButton::mbLeft || !LocalRect().contains({x, y})) return;
    const int index = entryAt(y);
    // A release on a separator or a disabled entry leaves the menu open.
    if (index < 0 || entries_[static_cast<std::size_t>(index)].text.empty() ||
        !entries_[static_cast<std::size_t>(index)].enabled)
        return;
    choose(index);
}

// The menu closes first, so that what the choice does sees the window without it.
void ContextMenu::choose(int index) {
    // Copied out of the entry because closing calls closed_, which may let go of the menu; after
    // that only the local copy is used.
    const std::function<void()> chosen = entries_[static_cast<std::size_t>(index)].chosen;
    CloseDropDown(true);
    if (chosen) chosen();
}

void ContextMenu::CloseDropDown(bool /*accept*/) {
    if (!open_) return;
    // Cleared before anyone is told, so a call that comes back here from the window or closed_
    // returns at once.
    open_ = false;
    SetHighlight(-1);
    if (IWindow* window = Window()) window->DropDownClosed(*this);
    if (closed_) closed_();
}

// While it is open, the menu has all the keys.
bool ContextMenu::DropDownKey(TKey key) {
    switch (key) {
        // Without a highlight, Up starts from 0 and wraps to the last entry, while Down starts
        // from -1 and reaches the first. End and Home use the same two starting points.
        case vk::Up: step(-1, highlight_ >= 0 ? highlight_ : 0); break;
        case vk::Down: step(1, highlight_ >= 0 ? highlight_ : -1); break;
        case vk::Home: step(1, -1); break;
        case vk::End: step(-1, 0); break;
        case vk::Return:
        case vk::Space:
            if (highlight_ >= 0) choose(highlight_);
            break;
        case vk::Escape:
        case vk::Tab:
        case vk::Apps: CloseDropDown(false); break;
        default: break;
    }
    return true;
}

}  // namespace plat
