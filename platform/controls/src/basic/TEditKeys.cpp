// The edit box's keys and its clipboard commands: moving by characters and words, deleting,
// undoing, and the clipboard by both the common and the older key pairs (Ctrl+C / Ctrl+Insert,
// Ctrl+X / Shift+Delete, Ctrl+V / Shift+Insert).

#include <algorithm>

#include "EditHistory.h"
#include "EditWords.h"
#include "Utf8Steps.h"
#include "plat/controls/TEdit.h"
#include "plat/scene/Scene.h"

namespace plat {

// A password's words are not shown by the caret: it steps over the whole text.
std::size_t TEdit::wordBefore(std::size_t at) const { return password_ ? 0 : words::previousStart(text_, at); }
std::size_t TEdit::wordAfter(std::size_t at) const { return password_ ? text_.size() : words::nextEnd(text_, at); }

bool TEdit::CanCopy() const { return SelLength() > 0 && !password_; }

void TEdit::CopyToClipboard() {
    if (!CanCopy()) return;
    if (IScene* scene = Scene()) scene->SetClipboardText(text_.substr(SelStart(), SelLength()));
}

void TEdit::CutToClipboard() {
    // With a password nothing is copied, so nothing is deleted either: the selection stays as it
    // is.
    if (!CanCopy()) return;
    CopyToClipboard();
    replaceSelection("");
}

void TEdit::DeleteSelection() {
    if (SelLength()) replaceSelection("");
}

// The box holds one line: line breaks of what is pasted are dropped.
void TEdit::pasteText(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    // A paste of nothing but line breaks, such as "\r\n", ends up empty and must leave the
    // selection alone; replacing it with nothing would delete it.
    if (!text.empty()) replaceSelection(text);
}

void TEdit::PasteFromClipboard() {
    if (IScene* scene = Scene()) pasteText(scene->ClipboardText());
}

void TEdit::OfferSelection() {
    if (!CanCopy()) return;
    // KeyUp comes here for each key let go, so an unchanged selection is not offered again. The
    // revision is compared too, since an edit can put other text under the same start and length.
    if (SelStart() == offeredStart_ && SelLength() == offeredLength_ && revision_ == offeredRevision_) return;
    IScene* scene = Scene();
    if (!scene) return;
    offeredStart_ = SelStart();
    offeredLength_ = SelLength();
    offeredRevision_ = revision_;
    scene->SetPrimarySelectionText(text_.substr(offeredStart_, offeredLength_));
}

void TEdit::KeyUp(TKey& key, char32_t& keyChar, TShiftState shift) {
    TStyledControl::KeyUp(key, keyChar, shift);
    // Offered on release, so a held Shift+Right that repeats KeyDown offers its final selection
    // once.
    OfferSelection();
}

// Keys handled here leave the switch by break and end with key set to 0; a plain return leaves the
// key as it came, for combinations the box has no use for.
void TEdit::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    TStyledControl::KeyDown(key, keyChar, shift);
    const bool extend = shift.contains(TShiftStateFlag::ssShift);
    const bool ctrl = shift.contains(TShiftStateFlag::ssCtrl);
    auto moveTo = [&](std::size_t p) {
        history_->breakRun();
        caret_ = p;
        // With Shift the anchor stays behind, and the selection is what lies between it and the
        // caret.
        if (!extend) anchor_ = p;
        Repaint();
    };
    switch (key) {
        case vk::Left:
            // Without Shift or Ctrl, a selection collapses to its edge rather than moving on from
            // the caret: with 2 to 5 selected, Left goes to 2 and Right to 5.
            if (ctrl) moveTo(wordBefore(caret_));
            else moveTo(!extend && SelLength() ? SelStart() : utf8::previous(text_, caret_));
            break;
        case vk::Right:
            if (ctrl) moveTo(wordAfter(caret_));
            else moveTo(!extend && SelLength() ? SelStart() + SelLength() : utf8::next(text_, caret_));
            break;
        case vk::Home: moveTo(0); break;
        case vk::End: moveTo(text_.size()); break;
        case vk::Back:
            if (SelLength()) replaceSelection("");
            else if (caret_ > 0) {
                // In a password wordBefore gives 0, so Ctrl+Backspace removes everything before
                // the caret.
                const std::size_t from = ctrl ? wordBefore(caret_) : utf8::previous(text_, caret_);
                edit(from, caret_ - from, "");
            }
            break;
        case vk::Delete:
            // Shift+Delete cuts, but Ctrl+Shift+Delete goes on to the plain cases and removes the
            // selection or, with none, the text up to where wordAfter ends.
            if (extend && !ctrl) CutToClipboard();
            else if (SelLength()) replaceSelection("");
            else if (caret_ < text_.size())
                edit(caret_, (ctrl ? wordAfter(caret_) : utf8::next(text_, caret_)) - caret_, "");
            break;
        case vk::Insert:
            if (extend && !ctrl) PasteFromClipboard();
            else if (ctrl && !extend) CopyToClipboard();
            else return;
            break;
        // From the keyboard the menu opens below the caret as it was last shown.
        case vk::Apps: ShowContextMenu({shownCaretX_, Height()}, true); break;
        case vk::F10:
            if (!extend || ctrl) return;
            ShowContextMenu({shownCaretX_, Height()}, true);
            break;
        case vk::Return:
            if (changedSinceEnter_ && OnChange) {
                // Cleared before the call, so that a flag set again while the handler runs is not
                // lost.
                changedSinceEnter_ = false;
                OnChange(this);
            }
            break;
        default:
            if (!ctrl) return;
            if (key == 'A') SelectAll();
            else if (key == 'Z' && !extend) Undo();
            else if (key == 'Y' || (key == 'Z' && extend)) Redo();
            else if (key == 'C') CopyToClipboard();
            else if (key == 'X') CutToClipboard();
            else if (key == 'V') PasteFromClipboard();
            else return;
    }
    key = 0;
}

}  // namespace plat
