/*
 * Lays out, drives and paints a menu bar with one level of drop-down. Slots are measured afresh
 * from the visible items on each call, so hit tests, keys and painting share one geometry and
 * refer to slots by index. The state is which title is open, which title and row are highlighted,
 * and whether the keyboard leads. Pointer and key handlers change it, largely through open(),
 * close() and choose(), and report whether they consumed the event. markChanged() must come before
 * such a change.
 */
#include "menu/MenuBar.h"

#include <algorithm>

#include "plat/controls/TMenuItem.h"
#include "plat/graphics/Brush.h"
#include "plat/graphics/Text.h"

namespace plat {

namespace {
// The fixed system look.
constexpr gfx::AlphaColor kBarColor = 0xFFF3F3F3;
constexpr gfx::AlphaColor kBarLine = 0xFFDADADA;
constexpr gfx::AlphaColor kText = 0xFF1F1F1F;
constexpr gfx::AlphaColor kDisabledText = 0xFFA0A0A0;
constexpr gfx::AlphaColor kHot = 0xFFDDE6F5;
constexpr gfx::AlphaColor kDropColor = 0xFFFFFFFF;
constexpr gfx::AlphaColor kDropBorder = 0xFFC8C8C8;
constexpr float kItemPadding = 10;
constexpr float kDropItemHeight = 24;
constexpr float kSeparatorHeight = 9;
constexpr float kDropWidthMin = 160;

gfx::Font menuFont() { return gfx::Font{}; }

bool choosable(const TMenuItem* item) { return item->Visible() && item->Enabled() && !item->IsSeparator(); }

// Slot indexes count the items left here, so hiding one shifts those after it. Separators stay in
// the list and take up an index.
std::vector<TMenuItem*> visibleItems(const std::vector<TMenuItem*>& all) {
    std::vector<TMenuItem*> list;
    for (TMenuItem* i : all)
        if (i->Visible()) list.push_back(i);
    return list;
}
}  // namespace

std::vector<MenuBar::Slot> MenuBar::barSlots() const {
    std::vector<Slot> slots;
    float x = 4;
    gfx::TextOptions options;
    for (TMenuItem* item : visibleItems(menu_.Items())) {
        // Rounded up so that no fraction of a pixel is cut off: a title 31.2 wide gets 32 + 20 =
        // 52, and as the first one spans 4 to 56.
        const float w = std::ceil(gfx::measureText(item->Text(), menuFont(), options, 0).width) + 2 * kItemPadding;
        slots.push_back({item, {x, 0, x + w, static_cast<float>(kHeight)}});
        x += w;
    }
    return slots;
}

gfx::RectF MenuBar::dropRect() const {
    const auto bar = barSlots();
    if (open_ < 0 || open_ >= static_cast<int>(bar.size())) return {};
    float width = kDropWidthMin, height = 4;
    gfx::TextOptions options;
    for (TMenuItem* item : visibleItems(bar[static_cast<std::size_t>(open_)].item->Items())) {
        // The 60 covers the 4-pixel inset on both sides, the 28 before the text for the check mark
        // and the 8 after it, 44 in all, with 16 to spare.
        width = std::max(width, std::ceil(gfx::measureText(item->Text(), menuFont(), options, 0).width) + 60);
        height += item->IsSeparator() ? kSeparatorHeight : kDropItemHeight;
    }
    const float left = bar[static_cast<std::size_t>(open_)].rect.left;
    // height already holds the top margin of 4, and the bottom one is added here: three commands
    // and a separator give 4 + 72 + 9 + 4 = 89.
    return {left, static_cast<float>(kHeight), left + width, kHeight + height + 4};
}

std::vector<MenuBar::Slot> MenuBar::dropSlots() const {
    std::vector<Slot> slots;
    const auto bar = barSlots();
    if (open_ < 0 || open_ >= static_cast<int>(bar.size())) return slots;
    const gfx::RectF box = dropRect();
    float y = box.top + 4;
    for (TMenuItem* item : visibleItems(bar[static_cast<std::size_t>(open_)].item->Items())) {
        const float h = item->IsSeparator() ? kSeparatorHeight : kDropItemHeight;
        slots.push_back({item, {box.left + 4, y, box.right - 4, y + h}});
        y += h;
    }
    return slots;
}

void MenuBar::markChanged() {
    // Taken before the state changes, damage() still includes the drop-down about to vanish; a
    // later damage() unites that with the one showing by then. Called after the change, it would
    // miss the old area.
    lastDamage_ = damage();
    changed_ = true;
}

gfx::RectF MenuBar::damage() const {
    // The margin of 4 takes in the shadow, which paint() puts 2 pixels right of and below the box.
    return gfx::RectF{0, 0, static_cast<float>(width_), static_cast<float>(kHeight)}.united(dropRect().inflated(4, 4)).united(lastDamage_);
}

void MenuBar::open(int index) {
    markChanged();
    const auto bar = barSlots();
    if (index < 0 || index >= static_cast<int>(bar.size())) return;
    TMenuItem* item = bar[static_cast<std::size_t>(index)].item;
    highlight_ = index;
    dropHighlight_ = -1;
    if (item->Items().empty()) {
        open_ = -1;
        return;
    }
    open_ = index;
}

void MenuBar::close() {
    markChanged();
    open_ = highlight_ = dropHighlight_ = -1;
    keyboardMode_ = false;
}

void MenuBar::choose(TMenuItem* item) {
    // Closed first, so the click handler runs with the menu already shut. An item that is disabled
    // or has children closes the menu without a click.
    close();
    if (choosable(item) && item->Items().empty()) item->Click();
}

bool MenuBar::pointerDown(float x, float y) {
    pressedSlot_ = -1;
    const auto bar = barSlots();
    for (std::size_t i = 0; i < bar.size(); ++i) {
        if (!bar[i].rect.contains({x, y})) continue;
        if (!choosable(bar[i].item)) return true;
        if (bar[i].item->Items().empty()) {
            highlight_ = static_cast<int>(i);
            // Remembered so that pointerUp() can tell a full click from a release whose press
            // began elsewhere.
            pressedSlot_ = static_cast<int>(i);
            markChanged();
            return true;  // chosen at the release
        }
        if (open_ == static_cast<int>(i)) close();
        else open(static_cast<int>(i));
        return true;
    }
    if (y >= 0 && y < kHeight) {
        close();
        return true;
    }
    if (open_ >= 0) {
        if (dropRect().contains({x, y})) return true;
        close();  // a press outside closes the drop-down and goes nowhere else
        return true;
    }
    // The press ends keyboard use of the bar but is reported as not consumed, since it did not
    // fall on the menu.
    if (keyboardMode_) close();
    return false;
}

bool MenuBar::pointerMove(float x, float y) {
    if (open_ < 0 && !(y >= 0 && y < kHeight)) {
        // A highlight held by the keyboard stays when the pointer wanders elsewhere; one set by
        // hovering goes.
        if (highlight_ >= 0 && !keyboardMode_) {
            markChanged();
            highlight_ = -1;
        }
        return false;
    }
    const auto bar = barSlots();
    int over = -1;
    for (std::size_t i = 0; i < bar.size(); ++i)
        if (bar[i].rect.contains({x, y})) over = static_cast<int>(i);
    // With a drop-down open, moving onto another title that has children switches to it without a
    // press. A title that is a plain command leaves the open one in place.
    if (open_ >= 0 && over >= 0 && over != open_ && !bar[static_cast<std::size_t>(over)].item->Items().empty()) open(over);
    else if (over != highlight_ && open_ < 0) {
        markChanged();
        highlight_ = over;
    }
    if (open_ >= 0) {
        const auto drop = dropSlots();
        int hot = -1;
        for (std::size_t i = 0; i < drop.size(); ++i)
            if (drop[i].rect.contains({x, y}) && choosable(drop[i].item)) hot = static_cast<int>(i);
        if (hot != dropHighlight_) {
            markChanged();
            dropHighlight_ = hot;
        }
        return true;
    }
    return y >= 0 && y < kHeight;
}

bool MenuBar::pointerUp(float x, float y) {
    const auto bar = barSlots();
    const int pressed = pressedSlot_;
    pressedSlot_ = -1;
    for (std::size_t i = 0; i < bar.size(); ++i)
        if (bar[i].rect.contains({x, y})) {
            // A command on the bar is chosen by a press and a release on it.
            if (bar[i].item->Items().empty() && pressed == static_cast<int>(i)) choose(bar[i].item);
            return true;
        }
    if (open_ >= 0) {
        for (const Slot& s : dropSlots())
            if (s.rect.contains({x, y})) {
                // No press on the row is needed: pressing a title, dragging down and releasing
                // over a row chooses it. A release on a separator or disabled row is swallowed and
                // the menu stays open.
                if (choosable(s.item)) choose(s.item);
                return true;
            }
        return dropRect().contains({x, y});
    }
    return y >= 0 && y < kHeight;
}

// Tries at most n rows, wrapping at both ends: of 4 rows with a separator at 2, starting from 2
// with step -1 gives 1. Returns -1 when no row can be chosen; with no rows the loop is not
// entered, so nothing is divided by zero.
int MenuBar::firstChoosable(int from, int step) const {
    const auto drop = dropSlots();
    const int n = static_cast<int>(drop.size());
    for (int k = 0, i = from; k < n; ++k, i = (i + step + n) % n)
        if (i >= 0 && i < n && choosable(drop[static_cast<std::size_t>(i)].item)) return i;
    return -1;
}

// F10, or Alt alone: the bar takes the keyboard with its first title highlighted, or lets go.
void MenuBar::enterOrLeave() {
    if (active()) {
        close();
        return;
    }
    markChanged();
    keyboardMode_ = true;
    // No drop-down opens yet; Down, Up, Enter or Space do that.
    highlight_ = 0;
}

bool MenuBar::key(host::Key key, host::Modifiers modifiers) {
    using host::Key;
    if (key == Key::Alt) {
        // Nothing happens until Alt is released. Another key in between clears the flag, so a
        // combination such as Alt+F4 does not enter the bar.
        altAlone_ = true;
        return active();
    }
    altAlone_ = false;
    if (key == Key::F10 && !(modifiers & (host::kShift | host::kControl))) {
        enterOrLeave();
        return true;
    }
    if (!active()) return false;
    const int barCount = static_cast<int>(barSlots().size());
    // Without titles, the remainder by barCount below would divide by zero.
    if (barCount == 0) {
        close();
        return true;
    }
    markChanged();
    switch (key) {
        case Key::Escape:
            // Escape goes back one step at a time: first from the drop-down to its title, then out
            // of the bar.
            if (open_ >= 0) {
                highlight_ = open_;
                open_ = -1;
                keyboardMode_ = true;
            } else close();
            break;
        case Key::Left:
        case Key::Right: {
            const int step = key == Key::Left ? -1 : 1;
            // Wraps round: with 3 titles, Left from 0 gives (0 - 1 + 3) % 3 = 2.
            const int next = ((open_ >= 0 ? open_ : std::max(0, highlight_)) + step + barCount) % barCount;
            if (open_ >= 0) open(next);
            else highlight_ = next;
            // Tested again because open() leaves nothing open when the next title has no children.
            if (open_ >= 0) dropHighlight_ = firstChoosable(0, 1);
            break;
        }
        case Key::Down:
        case Key::Up: {
            if (open_ < 0) {
                open(std::max(0, highlight_));
                if (open_ >= 0) dropHighlight_ = firstChoosable(key == Key::Down ? 0 : static_cast<int>(dropSlots().size()) - 1, key == Key::Down ? 1 : -1);
                break;
            }
            const int step = key == Key::Down ? 1 : -1;
            const int n = static_cast<int>(dropSlots().size());
            // The search starts at the neighbour, so a single choosable row is found again after a
            // full round. With 5 rows, Down from 4 starts at (4 + 1 + 5) % 5 = 0.
            dropHighlight_ = firstChoosable(dropHighlight_ < 0 ? (step > 0 ? 0 : n - 1) : (dropHighlight_ + step + n) % n, step);
            break;
        }
        case Key::Enter:
        case Key::Space:
            if (open_ >= 0) {
                const auto drop = dropSlots();
                if (dropHighlight_ >= 0 && dropHighlight_ < static_cast<int>(drop.size()))
                    choose(drop[static_cast<std::size_t>(dropHighlight_)].item);
            } else if (highlight_ >= 0) {
                TMenuItem* item = barSlots()[static_cast<std::size_t>(highlight_)].item;
                if (item->Items().empty()) choose(item);
                else {
                    open(highlight_);
                    dropHighlight_ = firstChoosable(0, 1);
                }
            }
            break;
        default: break;
    }
    return true;
}

bool MenuBar::keyUp(host::Key key) {
    // Alt pressed and released alone reaches the bar, or leaves it.
    if (key == host::Key::Alt && altAlone_) {
        altAlone_ = false;
        enterOrLeave();
        return true;
    }
    return false;
}

// Rows are found only while their drop-down is open; an item that is hidden or in a closed one
// gives nullopt.
std::optional<gfx::RectF> MenuBar::itemBounds(const TMenuItem& item) const {
    for (const Slot& s : barSlots())
        if (s.item == &item) return s.rect;
    for (const Slot& s : dropSlots())
        if (s.item == &item) return s.rect;
    return std::nullopt;
}

bool MenuBar::isOpen(const TMenuItem& item) const {
    const auto bar = barSlots();
    return open_ >= 0 && open_ < static_cast<int>(bar.size()) && bar[static_cast<std::size_t>(open_)].item == &item;
}

void MenuBar::paint(gfx::Canvas& canvas) const {
    canvas.save();
    // The slots are measured from the bar's own corner, so the matrix in force is put aside until
    // restore().
    canvas.setMatrix(gfx::Matrix::identity());
    const float w = static_cast<float>(width_);
    canvas.fillRect({0, 0, w, static_cast<float>(kHeight)}, gfx::Brush::solid(kBarColor));
    canvas.fillRect({0, kHeight - 1.0f, w, static_cast<float>(kHeight)}, gfx::Brush::solid(kBarLine));
    gfx::TextOptions centred;
    centred.horizontal = gfx::TextAlign::Center;
    const auto bar = barSlots();
    for (std::size_t i = 0; i < bar.size(); ++i) {
        const bool hot = static_cast<int>(i) == open_ || static_cast<int>(i) == highlight_;
        if (hot) canvas.fillRect(bar[i].rect.inflated(0, -2), 3, 3, gfx::Corners::All, gfx::Brush::solid(kHot));
        canvas.fillText(bar[i].rect, bar[i].item->Text(), menuFont(), bar[i].item->Enabled() ? kText : kDisabledText, centred);
    }
    if (open_ >= 0) {
        const gfx::RectF box = dropRect();
        canvas.fillRect(box.offset(2, 2), 4, 4, gfx::Corners::All, gfx::Brush::solid(0x22000000));
        canvas.fillRect(box, 4, 4, gfx::Corners::All, gfx::Brush::solid(kDropColor));
        gfx::StrokeStyle hairline;
        canvas.strokeRect(box.inflated(-0.5f, -0.5f), 4, 4, gfx::Corners::All, gfx::Sides::All, gfx::Brush::solid(kDropBorder), hairline);
        const auto drop = dropSlots();
        gfx::TextOptions leading;
        for (std::size_t i = 0; i < drop.size(); ++i) {
            const Slot& s = drop[i];
            if (s.item->IsSeparator()) {
                // Rounded to a whole pixel: a row from 100 to 109 has its middle at 104.5, and the
                // line fills 105 to 106.
                const float y = std::round((s.rect.top + s.rect.bottom) / 2);
                canvas.fillRect({s.rect.left + 6, y, s.rect.right - 6, y + 1}, gfx::Brush::solid(kBarLine));
                continue;
            }
            if (static_cast<int>(i) == dropHighlight_)
                canvas.fillRect(s.rect, 3, 3, gfx::Corners::All, gfx::Brush::solid(kHot));
            const gfx::AlphaColor color = s.item->Enabled() ? kText : kDisabledText;
            if (s.item->IsChecked()) {
                // A check mark drawn as two strokes.
                gfx::StrokeStyle tick;
                tick.thickness = 1.6f;
                const float cx = s.rect.left + 14, cy = (s.rect.top + s.rect.bottom) / 2;
                canvas.drawLine({cx - 4, cy}, {cx - 1, cy + 3}, gfx::Brush::solid(color), tick);
                canvas.drawLine({cx - 1, cy + 3}, {cx + 5, cy - 4}, gfx::Brush::solid(color), tick);
            }
            // Text starts at 28 with or without a tick, so the rows line up; the tick's lines run
            // from 10 to 19.
            canvas.fillText({s.rect.left + 28, s.rect.top, s.rect.right - 8, s.rect.bottom}, s.item->Text(), menuFont(), color, leading);
        }
    }
    canvas.restore();
}

}  // namespace plat
