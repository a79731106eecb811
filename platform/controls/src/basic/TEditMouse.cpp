// The edit box under the mouse: a press places the caret (with Shift it extends the
// selection), a drag selects; a double click selects a word and a drag after it goes on by
// words; a triple click selects everything. What is selected is offered as the desktop's
// primary selection when the button is let go, and the middle button pastes that selection
// where it is clicked.

#include <algorithm>
#include <cmath>
#include <utility>

#include "EditHistory.h"
#include "EditWords.h"
#include "plat/controls/TEdit.h"
#include "plat/scene/Scene.h"

namespace plat {

namespace {
// How far a right press may wander and still be a click: a hand's tremor, far short of
// any stroke.
constexpr float kRightClickSlop = 3;
}  // namespace

// A password shows no words: a double click takes it whole.
std::pair<std::size_t, std::size_t> TEdit::wordAround(std::size_t at) const {
    if (password_) return {0, text_.size()};
    return words::around(text_, at);
}

void TEdit::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    if (button == TMouseButton::mbMiddle) middlePressed_ = true;
    if (button == TMouseButton::mbRight) {
        rightPressed_ = true;
        rightPress_ = {x, y};
    }
    if (button != TMouseButton::mbLeft) return;
    history_->breakRun();
    // The window marks the second and later presses of a quick series as double.
    clicks_ = shift.contains(TShiftStateFlag::ssDouble) ? clicks_ + 1 : 1;
    const std::size_t at = offsetAt(x);
    if (clicks_ >= 3) {
        selectingBy_ = SelectingBy::All;
        anchor_ = 0;
        caret_ = text_.size();
    } else if (clicks_ == 2) {
        selectingBy_ = SelectingBy::Words;
        firstWord_ = wordAround(at);
        anchor_ = firstWord_.first;
        caret_ = firstWord_.second;
    } else {
        selectingBy_ = SelectingBy::Characters;
        caret_ = at;
        if (!shift.contains(TShiftStateFlag::ssShift)) anchor_ = caret_;
    }
    selecting_ = true;
    Repaint();
}

void TEdit::MouseMove(TShiftState shift, float x, float y) {
    TStyledControl::MouseMove(shift, x, y);
    // A right press that moves is the start of a stroke, not a click.
    if (rightPressed_ && std::hypot(x - rightPress_.x, y - rightPress_.y) > kRightClickSlop) rightPressed_ = false;
    if (!selecting_) return;
    const std::size_t at = offsetAt(x);
    switch (selectingBy_) {
        case SelectingBy::Characters: caret_ = at; break;
        case SelectingBy::Words: {
            // The first word stays selected; the selection grows from it by whole words.
            const auto word = wordAround(at);
            if (at < firstWord_.first) {
                anchor_ = firstWord_.second;
                caret_ = word.first;
            } else {
                anchor_ = firstWord_.first;
                caret_ = std::max(word.second, firstWord_.second);
            }
            break;
        }
        case SelectingBy::All: return;
    }
    Repaint();
}

void TEdit::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseUp(button, shift, x, y);
    if (button == TMouseButton::mbLeft && selecting_) {
        selecting_ = false;
        OfferSelection();
    } else if (button == TMouseButton::mbRight) {
        if (std::exchange(rightPressed_, false) && LocalRect().contains({x, y}) &&
            std::hypot(x - rightPress_.x, y - rightPress_.y) <= kRightClickSlop)
            ShowContextMenu({x, y});
    } else if (button == TMouseButton::mbMiddle && std::exchange(middlePressed_, false) &&
               LocalRect().contains({x, y})) {
        // The primary selection goes in where the button was let go, not over the selection.
        history_->breakRun();
        caret_ = anchor_ = offsetAt(x);
        if (IScene* scene = Scene()) pasteText(scene->PrimarySelectionText());
        Repaint();
    }
}

void TEdit::CaptureLost() {
    selecting_ = false;
    middlePressed_ = false;
}

void TEdit::MouseLeave() {
    TStyledControl::MouseLeave();
    rightPressed_ = false;
}

}  // namespace plat
